#include "game/picture/ViewPostProsessingInMenuState.h"

namespace StateMachines::PostProsessing::State {

void ViewPostProsessingInMenuState::OnActivated() {
    _postProsessing->ChangeProfile(_profile.Get(), _speedChange);
}

}  // namespace StateMachines::PostProsessing::State

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingInMenuState)

void StateMachines::PostProsessing::State::ViewPostProsessingInMenuState::Reflect(
    engine::FieldList<ViewPostProsessingInMenuState>& f) {
    f.Add("_postProsessing", &ViewPostProsessingInMenuState::_postProsessing)
        .Add("_profile", &ViewPostProsessingInMenuState::_profile)
        .Add("_speedChange", &ViewPostProsessingInMenuState::_speedChange);
}
