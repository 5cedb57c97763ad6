#include "game/picture/ViewPostProsessingState.h"

namespace StateMachines::PostProsessing::State {

void ViewPostProsessingState::OnActivated() {
    _postProsessing->ChangeProfile(_profile.Get(), _speedChange);
}

}  // namespace StateMachines::PostProsessing::State

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingState)
