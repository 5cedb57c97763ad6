#include "game/picture/ViewPostProsessingInMenuState.h"

namespace StateMachines::PostProsessing::State {

void ViewPostProsessingInMenuState::OnActivated() {
    _postProsessing->ChangeProfile(_profile.Get(), _speedChange);
}

}  // namespace StateMachines::PostProsessing::State

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingInMenuState)
