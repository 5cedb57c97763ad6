#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;

/// The world's sound output: every voice the audio sources play, their gains, and the backend that
/// sounds them. Made on first use; one per world.
///
/// The backend is SDL_mixer unless the run is headless or no sound device opens (then one warning
/// says so); otherwise the null backend stands in and keeps time like a device. Finding and opening
/// the device can take a tenth of a second (ALSA probing for cards), so it happens on a thread of
/// its own while the first frames are drawn: until it is open the null backend keeps time, and the
/// voices still sounding then start over on the device. A voice's gain is
/// its source's volume × its one-shot scale × its mixer group's gain (AudioMixer::GroupGain). Gains
/// are applied when a voice starts and again after each frame's game code, so a mixer parameter or
/// a volume set during a frame is heard from that frame on.
class AudioSystem final : public WorldSystem {
public:
    /// The mixer asset sources route through unless SetMixer says otherwise.
    static constexpr const char* ProjectMixerPath = "Audio/Mixer";

    AudioSystem();
    ~AudioSystem() override;

    /// The current world's instance, made if needed.
    static AudioSystem& Current();
    /// The current world's instance if it was made (and a world is running), else nullptr.
    static AudioSystem* Find();

    int Order() const override { return 300; }
    /// Gives back the numbers of voices that have ended, at the start of the frame.
    void Input() override;
    /// Re-applies every voice's gain once all game code of the frame has run.
    void LateFrame(float dt) override;

    /// "SDL_mixer" or "null"; waits for the sound device if it is still being opened.
    const char* BackendName();
    /// The mixer whose groups the sources play through: the project's "Audio/Mixer" if the assets
    /// have one, else none (every group then plays at full gain).
    AudioMixer* Mixer();
    void SetMixer(AudioMixer* mixer);
    /// The gain a source routed to `group` gets from the mixer now.
    float GroupGain(const std::string& group);

    /// One sounding clip.
    struct Voice {
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        bool oneShot = false;
        bool loop = false;
        int id = -1;  ///< The backend's voice number (a mixer channel with SDL_mixer).
        float gain = 0.0f;
    };
    /// Voices started and not yet given back (some may have just ended: see IsPlaying).
    const std::vector<Voice>& Voices() const { return _voices; }
    bool IsPlaying(const Voice& voice) const { return _backend->IsPlaying(voice.id); }

    // For AudioSource.
    void Start(AudioSource& source, AudioClip& clip, float volumeScale, bool loop, bool oneShot);
    void StopMain(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

private:
    struct OpenedDevice {
        std::unique_ptr<AudioBackend> backend;
        std::string error;
    };
    /// Takes the device over once it is open (at once if `wait`, else only when it is ready).
    void SettleDevice(bool wait);
    float GainOf(const Voice& voice);
    template <class Pred>
    void StopWhere(Pred pred);

    std::unique_ptr<AudioBackend> _backend;
    std::future<OpenedDevice> _opening;
    std::vector<Voice> _voices;
    Ref<AudioMixer> _mixer;
    bool _mixerLookedUp = false;
    std::vector<std::string> _unknownGroupsReported;
};

}  // namespace engine
