/*
 * Adds audio to the base look state: activation runs the base step, raises the sound event and
 * lowers the music. Leaving sets the music to its default volume, not to whatever it was before,
 * because the earlier volume is not saved.
 */
#include "game/picture/ViewPostProsessingInDrawState.h"

namespace StateMachines::PostProsessing::State {

void ViewPostProsessingInDrawState::OnActivated() {
    ViewPostProsessingState::OnActivated();
    OutputtingSound.Raise();
    _music->SetVolume(_musicVolume);
}

void ViewPostProsessingInDrawState::OnDeactivated() {
    // On unloading the main scene the music may already be gone.
    if (Music* music = _music.Get()) music->SetVolume(Music::DefaultVolumeMusic);
}

}  // namespace StateMachines::PostProsessing::State

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingInDrawState)

void StateMachines::PostProsessing::State::ViewPostProsessingInDrawState::Reflect(
    engine::FieldList<ViewPostProsessingInDrawState>& f) {
    f.Add("_music", &ViewPostProsessingInDrawState::_music, engine::Required)
        .Add("_musicVolume", &ViewPostProsessingInDrawState::_musicVolume);
}
