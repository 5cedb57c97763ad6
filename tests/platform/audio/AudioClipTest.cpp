#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/AudioTestSupport.h"
#include "support/TestAssets.h"

namespace {

using audio_tests::LogRecorder;

std::string Le32(std::size_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

using audio_tests::WavBytes;
using engine::Assets;
using engine::AudioClip;

struct FormatCase {
    const char* what;
    std::uint32_t frames, rate;
    std::uint16_t channels, bits, formatTag;
    float length;
};

TEST(AudioClipTest, WavFilesLoadByResourcePathWithTheirLength) {
    const FormatCase cases[] = {
        {"8-bit mono", 4000, 8000, 1, 8, 1, 0.5f},
        {"16-bit stereo", 11025, 22050, 2, 16, 1, 0.5f},
        {"24-bit mono", 48000, 48000, 1, 24, 1, 1.0f},
        {"32-bit float stereo", 22050, 44100, 2, 32, 3, 0.5f},
    };
    for (const FormatCase& c : cases) {
        testing_support::TestAssets files;
        files.Write("resources/Audio/Sfx/Beep.wav",
                    WavBytes(c.frames, c.rate, c.channels, c.bits, c.formatTag));
        engine::World world;
        AudioClip* clip = Assets::Load<AudioClip>("Audio/Sfx/Beep");
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_FLOAT_EQ(clip->Length(), c.length) << c.what;
        EXPECT_EQ(clip->Channels(), c.channels) << c.what;
        EXPECT_EQ(clip->Frequency(), static_cast<int>(c.rate)) << c.what;
        EXPECT_EQ(clip->Samples().size(), std::size_t{c.frames} * c.channels) << c.what;
        EXPECT_EQ(clip->Name(), "Beep");
        EXPECT_EQ(clip->Path(), "Audio/Sfx/Beep");
        EXPECT_EQ(Assets::Load<AudioClip>("Audio/Sfx/Beep"), clip) << "one shared clip per path";
    }
}

TEST(AudioClipTest, TheChunkNamingTheGeneratorAfterTheSamplesIsSkipped) {
    // tools/synth_sounds.py signs each sound with a LIST/INFO chunk whose ISFT entry names it.
    std::string bytes = WavBytes(2205, 22050, 1, 16, 1, 7);
    const std::string software = std::string("tools/synth_sounds.py") + '\0';
    const std::string info = "INFO" + std::string("ISFT") + Le32(software.size()) + software;
    bytes += "LIST" + Le32(info.size()) + info;
    bytes.replace(4, 4, Le32(bytes.size() - 8));
    testing_support::TestAssets files;
    files.Write("resources/Audio/Signed.wav", bytes);
    engine::World world;
    LogRecorder log;
    AudioClip* clip = Assets::Load<AudioClip>("Audio/Signed");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    EXPECT_EQ(clip->Samples().size(), 2205u) << "the chunk's bytes are not taken for samples";
    EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
}

TEST(AudioClipTest, SamplesBecomeSixteenBitAroundZero) {
    // 8-bit WAV samples are unsigned with silence at 128.
    const std::pair<std::uint8_t, int> cases[] = {{0, -32768}, {128, 0}, {255, 32512}};
    for (const auto& [stored, expected] : cases) {
        testing_support::TestAssets files;
        files.Write("resources/Audio/Level.wav", WavBytes(10, 8000, 1, 8, 1, stored));
        engine::World world;
        EXPECT_NEAR(Assets::Load<AudioClip>("Audio/Level")->Samples().front(), expected, 2) << int{stored};
    }
}

TEST(AudioClipTest, ABrokenWavGivesOneMessageNamingTheFile) {
    const std::string good = WavBytes(100, 8000);
    std::string noData = good.substr(0, 36);
    std::string compressed = good;
    compressed[20] = 0x55;  // MPEG layer 3 inside a WAV: not something SDL decodes
    std::string noChannels = good;
    noChannels[22] = 0;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "this is not a sound"},
        {"header cut short", good.substr(0, 20)},
        {"no data chunk", noData},
        {"unsupported codec", compressed},
        {"no channels", noChannels},
    };
    for (const auto& [what, bytes] : cases) {
        testing_support::TestAssets files;
        files.Write("resources/Audio/Broken.wav", bytes);
        LogRecorder log;
        engine::World world;
        EXPECT_EQ(Assets::Load<AudioClip>("Audio/Broken"), nullptr) << what;
        ASSERT_EQ(log.errors.size(), 1u) << what;
        EXPECT_NE(log.errors[0].find((files.Dir() / "resources/Audio/Broken.wav").string()),
                  std::string::npos)
            << what << ": " << log.errors[0];
    }
}

TEST(AudioClipTest, ASceneUsingABrokenClipIsRefusedWithTheFileNamed) {
    testing_support::TestAssets files;
    files.Write("resources/Audio/Broken.wav", "RIFF");
    files.Write("scenes/Noisy.json", R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"_clip": {"asset": "Audio/Broken"}}}]}]})");
    LogRecorder log;
    engine::World world;
    std::string error;
    EXPECT_FALSE(world.LoadSceneNow("Noisy", false, &error));
    EXPECT_NE(error.find("Broken.wav"), std::string::npos) << error;
    EXPECT_NE(error.find("Speaker"), std::string::npos) << error;
    EXPECT_LE(log.errors.size(), 1u);
}

TEST(AudioClipTest, TheGamesSoundsAreShortMonoEffectsAndLoopsOfEightToSixteenSeconds) {
    engine::World world;
    const auto audio = Assets::Root() / "resources" / "Audio";
    int effects = 0, loops = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
        if (entry.path().extension() != ".wav") continue;
        const std::string folder = entry.path().parent_path().filename().string();
        const std::string path = "Audio/" + folder + "/" + entry.path().stem().string();
        AudioClip* clip = Assets::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->Channels(), 1) << path;
        EXPECT_EQ(clip->Frequency(), 22050) << path;
        if (folder == "Music") {
            ++loops;
            EXPECT_GE(clip->Length(), 8.0f) << path;
            EXPECT_LE(clip->Length(), 16.0f) << path;
        } else {
            ++effects;
            EXPECT_GT(clip->Length(), 0.0f) << path;
            EXPECT_LT(clip->Length(), 1.0f) << path;
        }
    }
    EXPECT_GE(effects, 8);
    EXPECT_GE(loops, 4);
}

}  // namespace
