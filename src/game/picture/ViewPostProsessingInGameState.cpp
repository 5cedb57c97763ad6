#include "game/picture/ViewPostProsessingInGameState.h"

namespace StateMachines::PostProsessing::State {

void ViewPostProsessingInGameState::OnActivated() {
    _postProsessing->ChangeProfile(_profile.Get(), _speedChange);
}

}  // namespace StateMachines::PostProsessing::State

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingInGameState)
