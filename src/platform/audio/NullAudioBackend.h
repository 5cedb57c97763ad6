#pragma once

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Ref.h"

namespace engine {

/// The silent output of headless runs and machines without a sound device. It keeps time as a
/// device would: a voice ends once its clip's length of real (unscaled) frame time has passed since
/// the frame it started in, so game code that waits for a track to end behaves as with sound.
class NullAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    int Start(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

private:
    struct Voice {
        Ref<const AudioClip> clip;
        double startTime = 0.0;  // the world's unscaled time of the frame the voice started in
        bool loop = false;
        bool used = false;
    };
    std::vector<Voice> _voices;
};

}  // namespace engine
