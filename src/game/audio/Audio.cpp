/*
 * Turns the stored music and sound switches into mixer levels on the first frame.
 */
#include "game/audio/Audio.h"

void Audio::SetSwitch(engine::AudioMixer& mixer, const char* parameter, bool on) {
    mixer.SetFloat(parameter, on ? VolumeOn : VolumeOff);
}

void Audio::OnFirstFrame() {
    UserSettings* settings = _settings.Get();
    engine::AudioMixer* mixer = _mixer.Get();
    // Both references are needed: with either one missing, neither level is touched and the mixer
    // keeps what it has.
    if (!settings || !mixer) return;
    SetSwitch(*mixer, MusicParameter, settings->Music());
    SetSwitch(*mixer, SoundParameter, settings->Sound());
}

INK_REGISTER(Audio)

void Audio::Reflect(engine::FieldList<Audio>& f) {
    f.Add("_settings", &Audio::_settings).Add("_mixer", &Audio::_mixer);
}
