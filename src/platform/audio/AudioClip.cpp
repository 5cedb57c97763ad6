#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <optional>

#include "platform/core/Log.h"

#include "platform/scene/Assets.h"

namespace engine {

namespace {

// SDL's converter handles at most this many channels.
constexpr int kMaxChannels = 8;
// RIFF chunks looked through for the format and the samples before giving the file to SDL whole.
constexpr int kMostChunks = 64;
// WAV format codes the samples of which are stored as they sound.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;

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

struct Decoded {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int frequency = 0;
};

std::string ChannelsAndRateProblem(int channels, int frequency) {
    if (channels >= 1 && channels <= kMaxChannels && frequency > 0) return {};
    return "a WAV sound needs 1 to " + std::to_string(kMaxChannels) + " channels and a sample rate, not " +
           std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz";
}

// The whole file through SDL's reader, as 16-bit samples; false with `error` on failure.
bool Decode(const std::filesystem::path& file, Decoded& out, std::string& error) {
    SDL_ClearError();
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        error = "can't open the sound file (" + SdlReason() + ")";
        return false;
    }
    SDL_AudioSpec format{};
    WavBuffer wav;
    if (!SDL_LoadWAV_RW(stream, 1, &format, &wav.data, &wav.length)) {
        error = "not a readable WAV sound (" + SdlReason() + ")";
        return false;
    }
    error = ChannelsAndRateProblem(format.channels, format.freq);
    if (!error.empty()) return false;
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(format.channels);
    out.channels = format.channels;
    out.frequency = format.freq;
    if (format.format == AUDIO_S16SYS) {
        // Already the samples we keep: one copy, without the converter's scratch buffer.
        out.samples.resize((wav.length / frameBytes) * format.channels);
        if (!out.samples.empty())
            std::memcpy(out.samples.data(), wav.data, out.samples.size() * sizeof(std::int16_t));
        return true;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels,
                          format.freq) < 0) {
        error = "the WAV sample format can't be converted (" + SdlReason() + ")";
        return false;
    }
    // The conversion runs in place in a buffer big enough for its largest intermediate step.
    std::vector<Uint8> bytes(static_cast<std::size_t>(wav.length) * static_cast<std::size_t>(cvt.len_mult));
    if (wav.length > 0) std::memcpy(bytes.data(), wav.data, wav.length);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(wav.length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = "the WAV samples can't be converted (" + SdlReason() + ")";
        return false;
    }
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : wav.length;
    // A last partial frame (a truncated file) would make the channels drift apart: drop it.
    out.samples.resize((converted / frameBytes) * format.channels);
    if (!out.samples.empty())
        std::memcpy(out.samples.data(), bytes.data(), out.samples.size() * sizeof(std::int16_t));
    return true;
}

std::uint32_t Little(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

struct PlainFormat {
    int channels = 0;
    int frequency = 0;
    std::size_t frames = 0;
};

// The format and length of a file whose samples SDL reads as they are stored, found from its
// chunk headers alone. Nothing when the file has anything SDL would have to judge (a compressed
// code, a fact chunk, a data chunk running past the file or ending in a partial frame, an odd
// block size): SDL then reads it whole, so a clip's length is always the one SDL's samples have.
std::optional<PlainFormat> ReadPlainFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(file, ec);
    if (!in || ec) return std::nullopt;
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    const std::uint64_t riffEnd = 8 + std::uint64_t{Little(head + 4, 4)};
    std::uint64_t at = sizeof head;
    bool haveFormat = false;
    std::uint16_t code = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    for (int chunk = 0; chunk < kMostChunks; ++chunk) {
        unsigned char header[8];
        if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
        const std::uint32_t length = Little(header + 4, 4);
        at += sizeof header;
        if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat || length == 0 || at + length > fileSize || at + length > riffEnd)
                return std::nullopt;
            const bool stored = (code == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                                (code == kFloat && bits == 32);
            if (!stored || channels == 0 || blockAlign != channels * bits / 8 || length % blockAlign != 0)
                return std::nullopt;
            return PlainFormat{channels, static_cast<int>(rate), length / blockAlign};
        }
        if (std::memcmp(header, "fact", 4) == 0) return std::nullopt;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (haveFormat || length < sizeof format ||
                !in.read(reinterpret_cast<char*>(format), sizeof format))
                return std::nullopt;
            code = static_cast<std::uint16_t>(Little(format, 2));
            channels = static_cast<std::uint16_t>(Little(format + 2, 2));
            rate = Little(format + 4, 4);
            blockAlign = static_cast<std::uint16_t>(Little(format + 12, 2));
            bits = static_cast<std::uint16_t>(Little(format + 14, 2));
            haveFormat = true;
        }
        at += std::uint64_t{length} + (length & 1u);  // chunks are padded to an even length
        if (at > fileSize) return std::nullopt;
        in.seekg(static_cast<std::streamoff>(at), std::ios::beg);
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWav(const std::filesystem::path& file, std::string& error) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(file.stem().string());
    clip->_file = file;
    clip->_held = false;
    if (const auto plain = ReadPlainFormat(file)) {
        error = ChannelsAndRateProblem(plain->channels, plain->frequency);
        if (!error.empty()) return nullptr;
        clip->_channels = plain->channels;
        clip->_frequency = plain->frequency;
        clip->_frames = plain->frames;
        return clip;
    }
    // Anything else is read whole once to be checked and measured; its samples are read again
    // when they are to sound.
    Decoded decoded;
    if (!Decode(file, decoded, error)) return nullptr;
    clip->_channels = decoded.channels;
    clip->_frequency = decoded.frequency;
    clip->_frames = decoded.samples.size() / static_cast<std::size_t>(decoded.channels);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_frames = channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    clip->_samples = std::move(samples);
    return clip;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (_held) return _samples;
    _held = true;
    Decoded decoded;
    std::string error;
    if (Decode(_file, decoded, error) && (decoded.channels != _channels || decoded.frequency != _frequency))
        error = "the file changed since the sound was loaded";
    if (!error.empty()) {
        // Held, empty: the voice does not start, and the message is not repeated at every play.
        Log::Warning("sound '" + _file.string() + "': " + error + "; it plays silent");
        return _samples;
    }
    _samples = std::move(decoded.samples);
    return _samples;
}

void AudioClip::ReleaseSamples() const {
    if (_file.empty()) return;
    std::vector<std::int16_t>().swap(_samples);
    _held = false;
}

float AudioClip::Length() const {
    return _frequency > 0 ? static_cast<float>(static_cast<double>(_frames) / _frequency) : 0.0f;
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
