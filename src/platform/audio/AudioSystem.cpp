/*
 * Keeps the list of voices and plays them on one backend. A null backend serves from the start
 * while, outside headless runs, a worker thread opens the real device; SettleDevice later swaps it
 * in on the calling thread and moves live voices across. Start adds voices, Input settles the
 * device and then drops voices that ended or lost their source or clip, and LateFrame passes on
 * changed gains. Voice ids belong to the current backend, so a swap must renew them.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunMode.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"

namespace engine {

AudioSystem::AudioSystem() : _backend(std::make_unique<NullAudioBackend>()) {
    // The worker fills only its own OpenedDevice and touches no member, so the voices and the
    // backend need no lock.
    if (!RunMode::IsHeadless())
        _opening = std::async(std::launch::async, [] {
            OpenedDevice opened;
            opened.backend = SdlAudioBackend::OpenOnWorkerThread(opened.error);
            return opened;
        });
}

AudioSystem::~AudioSystem() {
    for (const Voice& voice : _voices) _backend->Stop(voice.id);
    // A device still opening is waited for, then closed with the rest.
    if (_opening.valid()) _opening.get();
}

void AudioSystem::SettleDevice(bool wait) {
    if (!_opening.valid()) return;
    if (!wait && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taking the result leaves the future invalid, so the swap or the warning happens only once.
    OpenedDevice opened = _opening.get();
    if (!opened.backend) {
        Log::Warning("audio: no sound device could be opened (" + opened.error +
                     "); the game plays silently");
        return;
    }
    // What still sounds on the stand-in starts over on the device; what has ended is given back.
    for (Voice& voice : _voices) {
        // Asked before Stop, after which IsPlaying would be false for every voice.
        const bool sounding = voice.clip && _backend->IsPlaying(voice.id);
        _backend->Stop(voice.id);
        voice.id = sounding ? opened.backend->Start(*voice.clip, voice.loop, voice.gain) : -1;
    }
    // An id of -1 marks a voice that had ended as well as one the device refused to start.
    std::erase_if(_voices, [](const Voice& voice) { return voice.id < 0; });
    _backend = std::move(opened.backend);
}

const char* AudioSystem::BackendName() {
    SettleDevice(true);
    return _backend->Name();
}

AudioSystem& AudioSystem::Current() {
    return World::Current().GetSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
    return World::HasCurrent() ? World::Current().FindSystem<AudioSystem>() : nullptr;
}

AudioMixer* AudioSystem::Mixer() {
    if (!_mixerLookedUp) {
        // Set before loading, so a missing or failing mixer is tried once and not at every gain.
        // SetMixer sets it too, which keeps the project's mixer from replacing one given in code,
        // even null.
        _mixerLookedUp = true;
        // A project without a mixer is fine (tests, tools); one that has it must load it cleanly.
        std::error_code ec;
        const auto file = Assets::Root() / "resources" / (std::string(ProjectMixerPath) + ".json");
        if (std::filesystem::is_regular_file(file, ec))
            _mixer.Reset(Assets::Load<AudioMixer>(ProjectMixerPath));
    }
    return _mixer.Get();
}

void AudioSystem::SetMixer(AudioMixer* mixer) {
    _mixerLookedUp = true;
    _mixer.Reset(mixer);
}

float AudioSystem::GroupGain(const std::string& group) {
    const AudioMixer* mixer = Mixer();
    if (!mixer) return 1.0f;
    // Gains are worked out for each voice at every LateFrame, so a reported name is remembered to
    // keep the warning from repeating.
    if (!group.empty() && !mixer->HasGroup(group) &&
        std::find(_unknownGroupsReported.begin(), _unknownGroupsReported.end(), group) ==
            _unknownGroupsReported.end()) {
        _unknownGroupsReported.push_back(group);
        Log::Warning("audio mixer '" + mixer->Path() + "' has no group '" + group +
                     "'; its sources play through " + AudioMixer::MasterGroup);
    }
    return mixer->GroupGain(group);
}

float AudioSystem::GainOf(const Voice& voice) {
    const AudioSource* source = voice.source.Get();
    if (!source) return 0.0f;
    // For example, volume 0.8 × scale 0.5 × group gain 0.5 = 0.2.
    return source->Volume() * voice.volumeScale * GroupGain(source->OutputGroup());
}

void AudioSystem::Start(AudioSource& source, AudioClip& clip, float volumeScale, bool loop, bool oneShot) {
    // A clip without samples has nothing to sound; as a voice it would end at once or loop silence.
    if (clip.Frames() == 0) return;
    Voice voice;
    voice.source.Reset(&source);
    voice.clip.Reset(&clip);
    voice.volumeScale = volumeScale;
    voice.oneShot = oneShot;
    voice.loop = loop;
    // GainOf reads the source and the scale, so both must be set by now.
    voice.gain = GainOf(voice);
    voice.id = _backend->Start(clip, loop, voice.gain);
    if (voice.id >= 0) _voices.push_back(std::move(voice));
}

template <class Pred>
void AudioSystem::StopWhere(Pred pred) {
    // The predicate runs once per voice, so stopping inside it frees each removed voice's number
    // exactly once.
    std::erase_if(_voices, [&](const Voice& voice) {
        if (!pred(voice)) return false;
        _backend->Stop(voice.id);
        return true;
    });
}

void AudioSystem::StopMain(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return !voice.oneShot && voice.source.Get() == &source; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source.Get() == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& voice) {
        // The backend has to be asked, since an ended voice stays listed until the next Input.
        return voice.source.Get() == &source && _backend->IsPlaying(voice.id);
    });
}

void AudioSystem::Input() {
    SettleDevice(false);
    StopWhere(
        [&](const Voice& voice) { return !voice.source || !voice.clip || !_backend->IsPlaying(voice.id); });
}

void AudioSystem::LateFrame(float /*dt*/) {
    for (Voice& voice : _voices) {
        const float gain = GainOf(voice);
        // Only changes reach the backend; voice.gain is the level it was last given.
        if (gain == voice.gain) continue;
        voice.gain = gain;
        _backend->SetGain(voice.id, gain);
    }
}

}  // namespace engine
