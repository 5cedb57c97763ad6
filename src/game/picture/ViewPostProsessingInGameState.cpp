#include "game/picture/ViewPostProsessingInGameState.h"

namespace StateMachines::PostProsessing::State {

void ViewPostProsessingInGameState::OnActivated() {
    _postProsessing->ChangeProfile(_profile.Get(), _speedChange);
}

}  // namespace StateMachines::PostProsessing::State

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingInGameState)

void StateMachines::PostProsessing::State::ViewPostProsessingInGameState::Reflect(
    engine::FieldList<ViewPostProsessingInGameState>& f) {
    f.Add("_postProsessing", &ViewPostProsessingInGameState::_postProsessing)
        .Add("_profile", &ViewPostProsessingInGameState::_profile)
        .Add("_speedChange", &ViewPostProsessingInGameState::_speedChange);
}
