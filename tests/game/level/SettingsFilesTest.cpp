/*
 * Checks how the three player switches travel between the UserSettings asset and
 * SettingsData.json, and how loading sets the audio mixer. Make writes the assets and loads both
 * objects; tests then change switches or plant a file, run SettingsDataSystem and compare
 * switches, mixer values, file bytes and log messages. The file holds one record that is taken
 * whole or not at all. Loading sets the mixer from the switches in memory before the file's values
 * replace them.
 */
#include "game/level/SettingsDataSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "game/level/PlayerDataTestSupport.h"
#include "game/level/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace {

// The defaulted comparison lets EXPECT_EQ check all three switches at once.
struct Switches {
    bool music, sound, vibration;
    bool operator==(const Switches&) const = default;
};

// GoogleTest prints a failed comparison through this operator. Booleans come out as digits, as in
// {music 1, sound 0, vibration 1}.
std::ostream& operator<<(std::ostream& out, const Switches& s) {
    return out << "{music " << s.music << ", sound " << s.sound << ", vibration " << s.vibration << "}";
}

class SettingsFilesTest : public ::testing::Test {
protected:
    void Make(bool authoredOn) {
        // The level's flag is left out and so is false; these tests need the hero and level just
        // to complete the assets.
        level_test::WritePlayerAssets(files, {{"Hero", true}}, {{"Level_1"}}, authoredOn);
        world = std::make_unique<engine::World>();
        settings = engine::Assets::Load<UserSettings>("User/UserSettings");
        mixer = engine::Assets::Load<engine::AudioMixer>("Audio/Mixer");
        ASSERT_TRUE(settings && mixer);
    }
    Switches Current() const { return {settings->Music(), settings->Sound(), settings->Vibration()}; }
    void Set(const Switches& s) const {
        settings->SetMusic(s.music);
        settings->SetSound(s.sound);
        settings->SetVibration(s.vibration);
    }
    float Mixer(const char* parameter) const {
        // The starting value matches neither mixer level the tests expect, 0 or -80.
        float value = 1234.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    testing_support::TestAssets files;
    level_test::DataDirectory data;
    level_test::LogCapture log;
    std::unique_ptr<engine::World> world;
    UserSettings* settings = nullptr;
    engine::AudioMixer* mixer = nullptr;
};

TEST_F(SettingsFilesTest, NoFileSwitchesEverythingOnAfterSettingTheMixerFromTheOldValues) {
    Make(false);
    SettingsDataSystem::LoadData();
    EXPECT_EQ(Current(), (Switches{true, true, true}));
    // The mixer follows what the asset held before the file was read; the audio code applies the rest.
    EXPECT_EQ(Mixer("Music"), -80.0f);
    // The asset started with all switches off, hence -80, although the same load then turned them
    // on.
    EXPECT_EQ(Mixer("Sound"), -80.0f);
    EXPECT_TRUE(data.Files().empty()) << "loading creates no file";
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SettingsFilesTest, MixerIsFullOrSilentPerSwitch) {
    Make(true);
    settings->SetSound(false);
    SettingsDataSystem::LoadData();
    // The mixer asset starts at 5, so both 0 and -80 prove that loading wrote the parameter.
    EXPECT_EQ(Mixer("Music"), 0.0f);
    EXPECT_EQ(Mixer("Sound"), -80.0f);
}

TEST_F(SettingsFilesTest, SavesOneExactObjectWithoutLineFeed) {
    struct Case {
        Switches switches;
        const char* bytes;
    };
    // A different switch is off in each case, so two fields swapped in the file would show up.
    const Case cases[] = {
        {{false, true, true}, R"({"Music":false,"Sound":true,"Vibration":true})"},
        {{true, false, true}, R"({"Music":true,"Sound":false,"Vibration":true})"},
        {{true, true, false}, R"({"Music":true,"Sound":true,"Vibration":false})"},
    };
    Make(true);
    for (const Case& c : cases) {
        Set(c.switches);
        ASSERT_TRUE(SettingsDataSystem::SaveData());
        EXPECT_EQ(data.Read("SettingsData.json"), c.bytes);
        // Clearing the switches means the two true values expected next must be read from the
        // file.
        Set({false, false, false});
        SettingsDataSystem::LoadData();
        EXPECT_EQ(Current(), c.switches) << "read back";
    }
}

// The asset holds {true, false, true} before each load.
TEST_F(SettingsFilesTest, FileWithoutAUsableRecordKeepsTheValuesInMemory) {
    struct Case {
        const char* what;
        std::string file;
        Switches expected;
        bool warned;
    };
    // A bad record changes nothing, not even through its good fields: with Vibration missing,
    // Music stays true although the file says false. A 0 does not stand for false, and a second
    // record spoils a valid first one, while a plain trailing line feed is fine. 1e400 lies beyond
    // the largest double, about 1.8e308.
    const Case cases[] = {
        {"a good record", R"({"Music":false,"Sound":true,"Vibration":false})", {false, true, false}, false},
        {"a good record, hand spaced",
         "{ \"Music\": false, \"Sound\": true, \"Vibration\": false }\n",
         {false, true, false},
         false},
        {"not JSON", "this is not json", {true, false, true}, true},
        {"cut short", R"({"Music":false,"Sound":tr)", {true, false, true}, true},
        {"a field missing", R"({"Music":false,"Sound":true})", {true, false, true}, true},
        {"a field of another type",
         R"({"Music":0,"Sound":true,"Vibration":false})",
         {true, false, true},
         true},
        {"two records",
         "{\"Music\":false,\"Sound\":true,\"Vibration\":false}\n{}",
         {true, false, true},
         true},
        {"empty", "", {true, false, true}, true},
        {"a number too big for a double",
         R"({"Music":1e400,"Sound":true,"Vibration":false})",
         {true, false, true},
         true},
        {"100 KB of line feeds", std::string(100 << 10, '\n'), {true, false, true}, true},
    };
    Make(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This start differs from the good record in all three switches, so applied and kept
        // values cannot be confused.
        Set({true, false, true});
        data.Write("SettingsData.json", c.file);
        log.warnings.clear();
        SettingsDataSystem::LoadData();
        EXPECT_EQ(Current(), c.expected);
        // One warning covers the whole file, even for 102,400 line feeds.
        ASSERT_EQ(log.warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(log.warnings[0].find(data.Path("SettingsData.json").string()), std::string::npos)
                << log.warnings[0];
        }
    }
    // The next save replaces the damaged file with a valid one.
    ASSERT_TRUE(SettingsDataSystem::SaveData());
    // The last case was refused, so memory still holds the {true, false, true} set before it.
    EXPECT_EQ(data.Read("SettingsData.json"), R"({"Music":true,"Sound":false,"Vibration":true})");
}

TEST_F(SettingsFilesTest, FailedSaveKeepsTheOldFile) {
    Make(true);
    // The asset has every switch on, so a save that got through would leave different bytes from
    // these.
    const std::string old = R"({"Music":false,"Sound":false,"Vibration":false})";
    data.Write("SettingsData.json", old);
    bool saved = true;
    {
        // The record is far longer than 8 bytes, so the write fails partway. The limit ends with
        // this scope, before the checks run.
        const level_test::FileSizeLimit diskFull(8);
        saved = SettingsDataSystem::SaveData();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(data.Read("SettingsData.json"), old);
    EXPECT_EQ(data.Files(), (std::vector<std::string>{"SettingsData.json"})) << "no temporary file left";
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("SettingsData.json"), std::string::npos) << log.errors[0];
}

}  // namespace
