/*
 * Hands the state's profile and blend speed to the referenced post-processing object on each
 * activation.
 */
#include "game/picture/ViewPostProsessingState.h"

namespace StateMachines::PostProsessing::State {

void ViewPostProsessingState::OnActivated() {
    // The profile, unlike the post-processing object, is not a required field, so an unset one
    // arrives here as null.
    _postProsessing->ChangeProfile(_profile.Get(), _speedChange);
}

}  // namespace StateMachines::PostProsessing::State

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingState)

void StateMachines::PostProsessing::State::ViewPostProsessingState::Reflect(
    engine::FieldList<ViewPostProsessingState>& f) {
    f.Add("_postProsessing", &ViewPostProsessingState::_postProsessing, engine::Required)
        .Add("_profile", &ViewPostProsessingState::_profile)
        .Add("_speedChange", &ViewPostProsessingState::_speedChange);
}
