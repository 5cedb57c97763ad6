#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/RunMode.h"

namespace audio_tests {

/// The bytes of a WAV file: `frames` frames of `channels` values each, every value `fill` (its
/// bytes repeated for wider samples); `formatTag` 1 is PCM, 3 float.
inline std::string WavBytes(std::uint32_t frames, std::uint32_t rate, std::uint16_t channels = 1,
                            std::uint16_t bits = 16, std::uint16_t formatTag = 1, std::uint8_t fill = 0) {
    const std::uint32_t blockAlign = channels * bits / 8u;
    const std::uint32_t dataBytes = frames * blockAlign;
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(formatTag);
    u16(channels);
    u32(rate);
    u32(rate * blockAlign);
    u16(static_cast<std::uint16_t>(blockAlign));
    u16(bits);
    out += "data";
    u32(dataBytes);
    out.append(dataBytes, static_cast<char>(fill));
    return out;
}

/// A silent mono clip lasting `seconds` at 1000 frames a second.
inline std::unique_ptr<engine::AudioClip> ClipOfLength(float seconds, std::string name = "clip") {
    const auto frames = static_cast<std::size_t>(seconds * 1000.0f + 0.5f);
    return engine::AudioClip::FromSamples(std::move(name), std::vector<std::int16_t>(frames, 0), 1, 1000);
}

/// Collects warnings and errors while it lives and keeps them off the test output.
class LogRecorder {
public:
    LogRecorder() {
        engine::Log::SetMinimumEchoLevel(engine::LogLevel::Exception);
        _id = engine::Log::AddCallback([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~LogRecorder() {
        engine::Log::RemoveCallback(_id);
        engine::Log::SetMinimumEchoLevel(engine::LogLevel::Info);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    int _id = 0;
};

/// A windowed run with SDL's audio driver chosen by name, for this test only.
class WindowedRunWithAudioDriver {
public:
    explicit WindowedRunWithAudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _previous = old;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        engine::RunMode::Set(engine::RunModeKind::Windowed);
    }
    ~WindowedRunWithAudioDriver() {
        engine::RunMode::Set(engine::RunModeKind::Headless);
        if (_previous.empty())
            ::unsetenv("SDL_AUDIODRIVER");
        else
            ::setenv("SDL_AUDIODRIVER", _previous.c_str(), 1);
    }

private:
    std::string _previous;
};

}  // namespace audio_tests
