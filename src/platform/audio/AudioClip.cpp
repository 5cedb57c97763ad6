#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "platform/scene/Assets.h"

namespace engine {

namespace {

// SDL's converter handles at most this many channels.
constexpr int kMaxChannels = 8;

// SDL allocated the decoded buffer; it must be returned with SDL_FreeWAV however we leave.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

std::string SdlReason() {
    const char* reason = SDL_GetError();
    return reason && *reason ? reason : "unknown reason";
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWav(const std::filesystem::path& file, std::string& error) {
    SDL_ClearError();
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        error = "can't open the sound file (" + SdlReason() + ")";
        return nullptr;
    }
    SDL_AudioSpec format{};
    WavBuffer wav;
    if (!SDL_LoadWAV_RW(stream, 1, &format, &wav.data, &wav.length)) {
        error = "not a readable WAV sound (" + SdlReason() + ")";
        return nullptr;
    }
    if (format.channels < 1 || format.channels > kMaxChannels || format.freq <= 0) {
        error = "a WAV sound needs 1 to " + std::to_string(kMaxChannels) +
                " channels and a sample rate, not " + std::to_string(format.channels) + " channels at " +
                std::to_string(format.freq) + " Hz";
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels,
                          format.freq) < 0) {
        error = "the WAV sample format can't be converted (" + SdlReason() + ")";
        return nullptr;
    }
    // The conversion runs in place in a buffer big enough for its largest intermediate step.
    std::vector<Uint8> bytes(static_cast<std::size_t>(wav.length) * static_cast<std::size_t>(cvt.len_mult));
    if (wav.length > 0) std::memcpy(bytes.data(), wav.data, wav.length);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(wav.length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = "the WAV samples can't be converted (" + SdlReason() + ")";
        return nullptr;
    }
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : wav.length;
    // A last partial frame (a truncated file) would make the channels drift apart: drop it.
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(format.channels);
    std::vector<std::int16_t> samples((converted / frameBytes) * format.channels);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return FromSamples(file.stem().string(), std::move(samples), format.channels, format.freq);
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_samples = std::move(samples);
    clip->_channels = channels;
    clip->_frequency = frequency;
    return clip;
}

float AudioClip::Length() const {
    return _frequency > 0 ? static_cast<float>(static_cast<double>(Frames()) / _frequency) : 0.0f;
}

}  // namespace engine

INK_REGISTER(engine::AudioClip)

namespace {
[[maybe_unused]] const bool g_wavLoaderRegistered =
    (engine::Assets::RegisterLoader(
         ".wav",
         [](const std::filesystem::path& file, std::string& error) -> std::unique_ptr<engine::Object> {
             return engine::AudioClip::FromWav(file, error);
         }),
     true);
}  // namespace
