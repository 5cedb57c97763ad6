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
///
/// Loading reads what the game times sounds by (channels, rate, frames) and checks the file; the
/// samples themselves are read only when something is to sound them. With no sound device (a
/// headless run, a machine without a sound card) they are never read, and a device that has made
/// its own copy in its format lets them go again.
class AudioClip : public Asset {
    INK_OBJECT(AudioClip, Asset)

public:
    /// Reads a WAV file's format and length; nullptr with `error` saying what is wrong with it.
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
    std::size_t Frames() const { return _frames; }
    /// The samples, read from the clip's file if they are not in memory. Empty (reported once) when
    /// the file can no longer be read as it was when the clip loaded.
    const std::vector<std::int16_t>& Samples() const;
    /// Whether the samples are in memory now.
    bool SamplesHeld() const { return _held; }
    /// Lets the samples go when the clip's file can give them again; a clip made in code keeps its
    /// own.
    void ReleaseSamples() const;

private:
    std::filesystem::path _file;
    mutable std::vector<std::int16_t> _samples;
    mutable bool _held = true;
    int _channels = 1;
    int _frequency = 22050;
    std::size_t _frames = 0;
};

}  // namespace engine
