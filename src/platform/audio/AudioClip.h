#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Asset.h"

namespace engine {

/// A sound: 16-bit samples, interleaved by channel, at the file's own sample rate.
///
/// Loaded from a WAV file under assets/resources: Assets::Load<AudioClip>("Audio/Sfx/Click") reads
/// assets/resources/Audio/Sfx/Click.wav, and scene data refers to it as {"asset": "Audio/Sfx/Click"}.
/// Any WAV that SDL reads (PCM of 8 to 32 bits, float, ADPCM) is accepted and kept as 16-bit, so
/// every backend mixes one format. The name is the file name without extension.
class AudioClip : public Asset {
    INK_OBJECT(AudioClip, Asset)

public:
    /// Reads a WAV file; nullptr with `error` saying what is wrong with it.
    static std::unique_ptr<AudioClip> FromWav(const std::filesystem::path& file, std::string& error);
    /// A clip made in code (tests, generated sounds). `samples` holds channels × frames values.
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency);

    /// Seconds one pass takes.
    float Length() const;
    int Channels() const { return _channels; }
    /// Sample frames per second.
    int Frequency() const { return _frequency; }
    /// Sample frames (one value per channel each).
    std::size_t Frames() const {
        return _channels > 0 ? _samples.size() / static_cast<std::size_t>(_channels) : 0;
    }
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    std::vector<std::int16_t> _samples;
    int _channels = 1;
    int _frequency = 22050;
};

}  // namespace engine
