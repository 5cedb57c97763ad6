#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Ref.h"

namespace engine {

class SdlMixerLibrary;

/// Sound through SDL_mixer (loaded once a device is found: SdlMixerLibrary): one mixer channel per voice,
/// each clip converted once to the device's format on its first play. The channel's volume carries the
/// voice's gain.
class SdlAudioBackend final : public AudioBackend {
public:
    /// Opens the default sound device; nullptr with `error` when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    /// The same from a thread SDL did not make: what SDL kept for that thread (its error message)
    /// is let go before the thread ends, as SDL does itself only for its own threads.
    static std::unique_ptr<SdlAudioBackend> OpenOnWorkerThread(std::string& error);
    ~SdlAudioBackend() override;

    const char* Name() const override { return "SDL_mixer"; }
    int Start(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

    /// The mixer channel volume (0 to MIX_MAX_VOLUME) a gain becomes.
    static int ChannelVolume(float gain);

private:
    SdlAudioBackend(const SdlMixerLibrary& mix, int frequency, std::uint16_t format, int channels);

    // A clip in the device's format. The backend owns the samples, so a voice still sounding when
    // its clip asset goes away never reads freed memory.
    struct Converted {
        Ref<const AudioClip> clip;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    void DropChunksOfGoneClips();
    int FreeChannel();
    // Runs on the audio thread after each mix: counts the frames handed to the device, so a start
    // can be logged at the output frame it is heard from.
    static void CountMixedFrames(void* self, Uint8* stream, int bytes);

    const SdlMixerLibrary& _mix;
    int _frequency;
    std::uint16_t _format;
    int _channels;
    std::vector<std::unique_ptr<Converted>> _converted;
    std::vector<bool> _channelTaken;
    bool _reportedPlayFailure = false;
    std::atomic<std::uint64_t> _mixedFrames{0};
};

}  // namespace engine
