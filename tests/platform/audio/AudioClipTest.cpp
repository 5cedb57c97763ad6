/*
 * Checks how sound clips are loaded from WAV files, measured, read and released, and what happens
 * when a file is broken. Most tests write a small WAV built by WavBytes into a TestAssets folder,
 * create a world and load the clip by its resource path. Loading measures the clip without holding
 * its samples; Samples reads them when asked, and ReleaseSamples lets them go again. Two tests
 * instead walk over the game's own sounds, and LogRecorder is used where the number or text of
 * messages matters.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/AudioTestSupport.h"
#include "support/TestAssets.h"

namespace {

using audio_tests::LogRecorder;

// WAV files store their sizes with the lowest byte first: 399, which is 0x18f, becomes the bytes
// 8f 01 00 00.
std::string Le32(std::size_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

using audio_tests::WavBytes;
using engine::Assets;
using engine::AudioClip;

// In a WAV header format tag 1 means whole-number PCM and 3 means floating point. The length in
// seconds is frames / rate, so 11025 / 22050 = 0.5.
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
        // Declared before the world, so the folder is destroyed after it. A fresh pair for each
        // case also keeps the clip of the previous case from being handed out again under the same
        // path.
        testing_support::TestAssets files;
        files.Write("resources/Audio/Sfx/Beep.wav",
                    WavBytes(c.frames, c.rate, c.channels, c.bits, c.formatTag));
        engine::World world;
        AudioClip* clip = Assets::Load<AudioClip>("Audio/Sfx/Beep");
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_FLOAT_EQ(clip->Length(), c.length) << c.what;
        EXPECT_EQ(clip->Channels(), c.channels) << c.what;
        EXPECT_EQ(clip->Frequency(), static_cast<int>(c.rate)) << c.what;
        // Samples are counted over all channels: 11025 stereo frames give 22050 values.
        EXPECT_EQ(clip->Samples().size(), std::size_t{c.frames} * c.channels) << c.what;
        EXPECT_EQ(clip->Name(), "Beep");
        EXPECT_EQ(clip->Path(), "Audio/Sfx/Beep");
        EXPECT_EQ(Assets::Load<AudioClip>("Audio/Sfx/Beep"), clip) << "one shared clip per path";
    }
}

// The file with `insert` placed before its data chunk (at byte 36) and the RIFF size put right.
std::string WithChunkBeforeData(std::string bytes, const std::string& insert) {
    // The RIFF header takes 12 bytes and the format chunk 8 + 16, which puts the data chunk at
    // byte 36.
    bytes.insert(36, insert);
    // The RIFF size, at byte 4, leaves out the 8 bytes of its own tag and size field.
    bytes.replace(4, 4, Le32(bytes.size() - 8));
    return bytes;
}

TEST(AudioClipTest, AClipIsMeasuredAsItLoadsAndReadsItsSamplesOnlyWhenTheyAreAskedFor) {
    // The lengths are those SDL's reader gives the samples: whole frames of what the file holds.
    std::string cutShort = WavBytes(100, 8000);
    // 200 bytes of samples lose 51, leaving 149: 74 whole frames of 2 bytes and one byte over.
    cutShort.resize(cutShort.size() - 51);  // the data chunk runs past the end, in a partial frame
    std::string partialFrame = WavBytes(100, 8000, 2);
    // Byte 40 holds the data chunk's size. 100 stereo frames of 16 bits take 400 bytes; with one
    // fewer, 99 whole frames of 4 bytes remain and 3 bytes are left over.
    partialFrame.replace(40, 4, Le32(399));
    partialFrame.pop_back();
    // Frames are what the clip should report, which is not always what the header claims: the
    // `fact` chunk says 60 where the file holds 100. The `junk` chunk has an odd size of 3, so a
    // padding byte follows that its size does not count; a reader that forgot it would miss the
    // data chunk.
    const struct {
        const char* what;
        std::string bytes;
        std::size_t frames;
        int channels;
    } cases[] = {
        {"16-bit mono", WavBytes(2205, 22050, 1, 16, 1, 7), 2205, 1},
        {"8-bit stereo", WavBytes(4000, 8000, 2, 8, 1, 200), 4000, 2},
        {"24-bit mono", WavBytes(480, 48000, 1, 24, 1, 9), 480, 1},
        {"float stereo", WavBytes(441, 44100, 2, 32, 3), 441, 2},
        {"a chunk of its own before the samples",
         WithChunkBeforeData(WavBytes(300, 8000), "junk" + Le32(3) + "abc?"), 300, 1},
        {"a fact chunk SDL ignores", WithChunkBeforeData(WavBytes(100, 8000), "fact" + Le32(4) + Le32(60)),
         100, 1},
        {"samples cut short by the file's end", cutShort, 74, 1},
        {"a data chunk ending in a partial frame", partialFrame, 99, 2},
    };
    for (const auto& c : cases) {
        testing_support::TestAssets files;
        files.Write("resources/Audio/Beep.wav", c.bytes);
        engine::World world;
        const AudioClip* clip = Assets::Load<AudioClip>("Audio/Beep");
        ASSERT_NE(clip, nullptr) << c.what;
        // The length and channels below must be known before any samples have been read.
        EXPECT_FALSE(clip->SamplesHeld()) << c.what;
        EXPECT_EQ(clip->Frames(), c.frames) << c.what;
        EXPECT_EQ(clip->Channels(), c.channels) << c.what;
        // Kept in a vector of its own, so that it can still be compared after the clip has
        // released its samples.
        const std::vector<std::int16_t> samples = clip->Samples();
        EXPECT_TRUE(clip->SamplesHeld()) << c.what;
        EXPECT_EQ(samples.size(), c.frames * static_cast<std::size_t>(c.channels)) << c.what;
        clip->ReleaseSamples();
        EXPECT_FALSE(clip->SamplesHeld()) << c.what;
        EXPECT_EQ(clip->Samples(), samples) << c.what << ": read again, the same";
    }
}

TEST(AudioClipTest, TheGamesSoundsAreAsLongAsTheirSamples) {
    engine::World world;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Assets::Root() / "resources" / "Audio")) {
        if (entry.path().extension() != ".wav") continue;
        // Builds the resource path from the last folder and the file name, so the sounds are
        // expected exactly one folder below Audio. A file directly in Audio would be looked up as
        // Audio/Audio/name and fail.
        const std::string path =
            "Audio/" + entry.path().parent_path().filename().string() + "/" + entry.path().stem().string();
        const AudioClip* clip = Assets::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_FALSE(clip->SamplesHeld()) << path;
        EXPECT_EQ(clip->Samples().size(), clip->Frames() * static_cast<std::size_t>(clip->Channels()))
            << path;
        // Lets each sound go before the next is read, so they do not all pile up in memory.
        clip->ReleaseSamples();
    }
}

TEST(AudioClipTest, AFileThatCanNoLongerBeReadPlaysSilentWithOneWarning) {
    testing_support::TestAssets files;
    files.Write("resources/Audio/Gone.wav", WavBytes(100, 8000));
    engine::World world;
    const AudioClip* clip = Assets::Load<AudioClip>("Audio/Gone");
    ASSERT_NE(clip, nullptr);
    // Overwritten after the clip was measured but before its samples were first read, so the
    // failure comes only in Samples.
    files.Write("resources/Audio/Gone.wav", "not a sound any more");
    LogRecorder log;
    EXPECT_TRUE(clip->Samples().empty());
    // Asking again gives silence again, but must not add a second warning.
    EXPECT_TRUE(clip->Samples().empty());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("Gone.wav"), std::string::npos) << log.warnings[0];
    EXPECT_EQ(clip->Frames(), 100u) << "its length stays what it was";
}

TEST(AudioClipTest, AClipMadeInCodeKeepsItsSamples) {
    const auto clip = AudioClip::FromSamples("Tone", std::vector<std::int16_t>(50, 3), 1, 1000);
    // There is no file to read these samples from again, so releasing them must have no effect.
    clip->ReleaseSamples();
    EXPECT_TRUE(clip->SamplesHeld());
    EXPECT_EQ(clip->Samples(), std::vector<std::int16_t>(50, 3));
}

TEST(AudioClipTest, OnlyASoundDeviceReadsTheSamplesAndItLetsThemGoOnceItHasItsOwnCopy) {
    const struct {
        const char* what;
        const char* driver;  // none: a headless run
        const char* backend;
    } cases[] = {
        {"headless", nullptr, "null"},
        {"no sound device", "no-such-driver", "null"},
        {"SDL's dummy device", "dummy", "SDL_mixer"},
    };
    for (const auto& c : cases) {
        // Declared first so that it outlives the world and its sound system. It stays empty for
        // the headless case.
        std::optional<audio_tests::WindowedRunWithAudioDriver> run;
        if (c.driver) run.emplace(c.driver);
        testing_support::TestAssets files;
        files.Write("resources/Audio/Song.wav", WavBytes(8000, 8000));
        LogRecorder log;
        engine::World world;
        AudioClip* clip = Assets::Load<AudioClip>("Audio/Song");
        ASSERT_NE(clip, nullptr) << c.what;
        ASSERT_STREQ(engine::AudioSystem::Current().BackendName(), c.backend) << c.what;
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->Play();
        source->PlayOneShot(clip);
        world.Step(3);
        EXPECT_TRUE(source->IsPlaying()) << c.what;
        // Play and PlayOneShot each start a voice, even though both use the same clip.
        EXPECT_EQ(engine::AudioSystem::Current().Voices().size(), 2u) << c.what;
        EXPECT_FALSE(clip->SamplesHeld()) << c.what;
        // The stand-in keeps time by the clip's length alone (a device plays on its own clock).
        if (std::string(c.backend) == "null") {
            // The song lasts 8000 / 8000 = 1 s, and with the 3 steps above these 60 take the world
            // past its end.
            world.Step(60);
            EXPECT_FALSE(source->IsPlaying()) << c.what << ": over after its second";
        }
    }
}

TEST(AudioClipTest, TheChunkNamingTheGeneratorAfterTheSamplesIsSkipped) {
    // tools/synth_sounds.py signs each sound with a LIST/INFO chunk whose ISFT entry names it.
    std::string bytes = WavBytes(2205, 22050, 1, 16, 1, 7);
    // The text ends in a zero byte that its size counts: 21 + 1 = 22 bytes. That is even, so no
    // padding is needed.
    const std::string software = std::string("tools/synth_sounds.py") + '\0';
    const std::string info = "INFO" + std::string("ISFT") + Le32(software.size()) + software;
    // The list's size covers the word INFO, the entry's tag and size, and the text: 4 + 4 + 4 + 22
    // = 34.
    bytes += "LIST" + Le32(info.size()) + info;
    // The RIFF size has to grow as well, so that the added chunk lies inside the file's stated
    // length.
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
        // A stored value becomes (stored - 128) * 256, so 0 gives -32768 and 255 gives 127 * 256 =
        // 32512. The tolerance of 2 leaves room for rounding.
        EXPECT_NEAR(Assets::Load<AudioClip>("Audio/Level")->Samples().front(), expected, 2) << int{stored};
    }
}

TEST(AudioClipTest, ABrokenWavGivesOneMessageNamingTheFile) {
    const std::string good = WavBytes(100, 8000);
    // Ends the file right after the format chunk, where the data chunk would begin.
    std::string noData = good.substr(0, 36);
    std::string compressed = good;
    compressed[20] = 0x55;  // MPEG layer 3 inside a WAV: not something SDL decodes
    std::string noChannels = good;
    // Byte 22 is the low byte of the channel count, so the count of 1 becomes 0.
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
        // Exactly one message per broken file: silence would hide the problem, and a second would
        // repeat it.
        ASSERT_EQ(log.errors.size(), 1u) << what;
        EXPECT_NE(log.errors[0].find((files.Dir() / "resources/Audio/Broken.wav").string()),
                  std::string::npos)
            << what << ": " << log.errors[0];
    }
}

TEST(AudioClipTest, ASceneUsingABrokenClipIsRefusedWithTheFileNamed) {
    testing_support::TestAssets files;
    files.Write("resources/Audio/Broken.wav", "RIFF");
    // The scene's only reference to the clip is a field of a component, so the error has to name
    // the object as well as the file for its author to find it.
    files.Write("scenes/Noisy.json", R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"_clip": {"asset": "Audio/Broken"}}}]}]})");
    LogRecorder log;
    engine::World world;
    std::string error;
    EXPECT_FALSE(world.LoadSceneNow("Noisy", false, &error));
    EXPECT_NE(error.find("Broken.wav"), std::string::npos) << error;
    EXPECT_NE(error.find("Speaker"), std::string::npos) << error;
    // The failure is already handed back through `error`, so the log may repeat it once at most.
    EXPECT_LE(log.errors.size(), 1u);
}

TEST(AudioClipTest, TheGamesSoundsAreShortMonoEffectsAndLoopsOfEightToSixteenSeconds) {
    engine::World world;
    const auto audio = Assets::Root() / "resources" / "Audio";
    int effects = 0, loops = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
        if (entry.path().extension() != ".wav") continue;
        // The folder decides which limits apply: sounds in Music are treated as loops, those in
        // other folders as effects.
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
    // With no files found, the loop above would check nothing and pass; these minimums make that a
    // failure.
    EXPECT_GE(effects, 8);
    EXPECT_GE(loops, 4);
}

}  // namespace
