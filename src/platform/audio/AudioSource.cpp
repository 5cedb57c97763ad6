/*
 * Checks play and stop requests and hands them to the world's AudioSystem, which holds the voices;
 * the source keeps only settings. Stopping and querying go through Find and do nothing, or answer
 * false, when there is no system. Volume and group changes are not pushed to sounding voices: the
 * system reads them back in LateFrame.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("can't ") + what + " on " + GetGameObject().Name() +
                 ": its audio source is not active");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    AudioSystem& system = AudioSystem::Current();
    // Comes before the clip check, so the old main voice ends even when there is no clip to start.
    system.StopMain(*this);
    if (AudioClip* clip = _clip.Get()) system.Start(*this, *clip, 1.0f, _loop, false);
}

void AudioSource::Stop() {
    if (AudioSystem* system = AudioSystem::Find()) system->StopAll(*this);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot on " + GetGameObject().Name() + " was given no clip");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    // A negative scale counts as 0, but one above 1 is kept: volume 0.5 at scale 3 gives 1.5
    // before the mixer's gain.
    AudioSystem::Current().Start(*this, *clip, std::max(volumeScale, 0.0f), false, true);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* system = AudioSystem::Find();
    return system && system->IsPlaying(*this);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip.Get()) return;
    _clip.Reset(clip);
    if (AudioSystem* system = AudioSystem::Find()) system->StopMain(*this);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::OnActivated() {
    AudioSystem::Current();
    // Play tests IsActiveAndEnabled again, so the source must already count as active when this
    // runs.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

}  // namespace engine

INK_REGISTER(engine::AudioSource)

void engine::AudioSource::Reflect(FieldList<AudioSource>& f) {
    f.Add("_clip", &AudioSource::_clip)
        .Add("_volume", &AudioSource::_volume)
        .Add("_loop", &AudioSource::_loop)
        .Add("_playOnAwake", &AudioSource::_playOnAwake)
        .Add("_outputGroup", &AudioSource::_outputGroup);
}
