/*
 * Checks how hero and level progress travels between the loaded UserProgress asset and the two
 * line-based files CharactersData.json and LevelsData.json. A test calls Make to write assets and
 * load them, changes flags or plants a file, then runs ProgressDataSystem and compares memory,
 * file bytes and captured log messages. Records match assets by line position, and a line that
 * cannot be used leaves its asset's flag as it was. A missing file resets the flags to first-run
 * values, while an unreadable one keeps them.
 */
#include "game/level/ProgressDataSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/PlayerDataTestSupport.h"
#include "game/level/UserProgress.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace {

using level_test::Entry;

// Members are destroyed in reverse order, so the world goes first, while the log capture, the data
// directory and the assets still exist. Make has to run before progress is used.
class ProgressFilesTest : public ::testing::Test {
protected:
    // Two heroes with the second marked in use, three levels with the second passed: authored values
    // that differ from the defaults of a first run.
    void Make(const std::vector<Entry>& heroes = {{"Knight", false}, {"Archer", true}},
              const std::vector<Entry>& levels = {
                  {"Level_1", false}, {"Level_2", true}, {"Level_3", false}}) {
        // The assets must be on disk before Load asks for them below.
        level_test::WritePlayerAssets(files, heroes, levels);
        world = std::make_unique<engine::World>();
        progress = engine::Assets::Load<UserProgress>("User/UserProgress");
        ASSERT_NE(progress, nullptr);
    }
    std::vector<bool> Passed() const {
        std::vector<bool> flags;
        for (const auto& level : progress->Levels()) flags.push_back(level->Passed());
        return flags;
    }
    std::vector<bool> InUse() const {
        std::vector<bool> flags;
        for (const auto& hero : progress->Characters()) flags.push_back(hero->IsUse());
        return flags;
    }

    testing_support::TestAssets files;
    level_test::DataDirectory data;
    level_test::LogCapture log;
    std::unique_ptr<engine::World> world;
    UserProgress* progress = nullptr;
};

TEST_F(ProgressFilesTest, FirstRunDefaultsThenSavesExactLines) {
    Make();
    ProgressDataSystem::LoadData();
    // The authored flags were {false, true}; with no file, loading marks the first hero instead
    // and clears the pass on Level_2.
    EXPECT_EQ(InUse(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Passed(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(data.Files().empty()) << "loading creates no file";
    EXPECT_TRUE(log.warnings.empty());

    progress->Levels()[0]->SetPassed(true);
    ASSERT_TRUE(ProgressDataSystem::SaveData());
    // Records are separated by a line feed, with none after the last one.
    EXPECT_EQ(data.Read("CharactersData.json"),
              "{\"Name\":\"Knight\",\"IsUse\":true}\n{\"Name\":\"Archer\",\"IsUse\":false}");
    EXPECT_EQ(data.Read("LevelsData.json"), "{\"Name\":\"Level_1\",\"Passed\":true}\n"
                                            "{\"Name\":\"Level_2\",\"Passed\":false}\n"
                                            "{\"Name\":\"Level_3\",\"Passed\":false}");
}

TEST_F(ProgressFilesTest, NamesAreWrittenAsJsonStrings) {
    Make({{"Héros", true}}, {{"Level_1", true}});
    ASSERT_TRUE(ProgressDataSystem::SaveData());
    EXPECT_EQ(data.Read("CharactersData.json"), "{\"Name\":\"Héros\",\"IsUse\":true}");
    EXPECT_EQ(data.Read("LevelsData.json"), "{\"Name\":\"Level_1\",\"Passed\":true}");
}

TEST_F(ProgressFilesTest, SavedProgressComesBackAfterChangesInMemory) {
    Make();
    progress->Characters()[0]->SetIsUse(false);
    progress->Levels()[2]->SetPassed(true);
    ASSERT_TRUE(ProgressDataSystem::SaveData());
    // Memory now differs from the files: no hero is in use and no level is passed. The flags
    // checked below can therefore come back from disk alone.
    progress->Characters()[1]->SetIsUse(false);
    for (const auto& level : progress->Levels()) level->SetPassed(false);
    ProgressDataSystem::LoadData();
    EXPECT_EQ(InUse(), (std::vector<bool>{false, true}));
    EXPECT_EQ(Passed(), (std::vector<bool>{false, true, true}));
}

// Levels start in memory as {false, true, false}; each file applies by line position.
TEST_F(ProgressFilesTest, LevelsFileAppliesLineByLine) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<bool> passed;
        std::vector<std::string> warnedLines;
    };
    const Case cases[] = {
        {"a single line with another name", R"({"Name":"X","Passed":true})", {true, true, false}, {}},
        {"a longer list from another build",
         "{\"Name\":\"A\",\"Passed\":true}\n{\"Name\":\"B\",\"Passed\":false}\n{\"Name\":\"C\",\"Passed\":"
         "true}\n"
         "{\"Name\":\"D\",\"Passed\":false}\n{\"Name\":\"E\",\"Passed\":true}",
         {true, false, true},
         {}},
        {"a damaged second line",
         "{\"Name\":\"Level_1\",\"Passed\":true}\n{\"Name\":\"Level_2\",\"Pas\n{\"Name\":\"Level_3\","
         "\"Passed\":true}",
         {true, true, true},
         {"line 2"}},
        {"lines that are JSON but not records",
         "[true]\n{\"Name\":\"Level_2\",\"Passed\":\"no\"}\n{\"Passed\":true}",
         {false, true, false},
         {"line 1", "line 2", "line 3"}},
        {"an empty file", "", {false, true, false}, {"line 1"}},
        {"a line feed after the last record",
         "{\"Name\":\"A\",\"Passed\":true}\n{\"Name\":\"B\",\"Passed\":false}\n{\"Name\":\"C\",\"Passed\":"
         "true}\n",
         {true, false, true},
         {}},
        {"spacing and line ends of a hand edit",
         "{ \"Name\": \"Level_1\", \"Passed\": true }\r\n{\"Name\":\"Level_2\",\"Passed\":false,\"Stars\":3}",
         {true, false, false},
         {}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<bool> start{false, true, false};
        // Loading changes the same shared level objects in each round, so the starting flags are
        // put back first.
        for (size_t i = 0; i < start.size(); ++i) progress->Levels()[i]->SetPassed(start[i]);
        data.Write("LevelsData.json", c.file);
        // The capture keeps collecting across rounds; old messages would upset the count below.
        log.warnings.clear();
        ProgressDataSystem::LoadData();
        EXPECT_EQ(Passed(), c.passed);
        ASSERT_EQ(log.warnings.size(), c.warnedLines.size());
        for (size_t i = 0; i < c.warnedLines.size(); ++i) {
            EXPECT_NE(log.warnings[i].find(data.Path("LevelsData.json").string()), std::string::npos)
                << log.warnings[i];
            EXPECT_NE(log.warnings[i].find(c.warnedLines[i] + " "), std::string::npos) << log.warnings[i];
        }
    }
}

TEST_F(ProgressFilesTest, ManyDamagedLinesGiveAFewWarningsAndACountAndAHugeFileIsReadOnlyInPart) {
    Make();
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> warnings;  // in order, each a part of its warning
    };
    const std::string good = "{\"Name\":\"Level_1\",\"Passed\":true}\n";
    // In the last case the overlong second line is cut off rather than judged, so the one warning
    // is about size and counts a single line read.
    const Case cases[] = {
        {"ten thousand empty lines after a good one",
         good + std::string(10000, '\n'),
         {"line 2 ", "line 3 ", "line 4 ", ": 4092 more lines hold no usable record",
          "larger than any player file; only its first 4096 lines were read"}},
        {"10 MB of line feeds after a good one",
         good + std::string(10 << 20, '\n'),
         {"line 2 ", "line 3 ", "line 4 ", ": 4092 more lines", "only its first 4096 lines were read"}},
        {"a good line then 2 MB on one line",
         good + std::string(2 << 20, 'x'),
         {"larger than any player file; only its first 1 line was read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With all flags cleared, the true expected for Level_1 must come from the file's first
        // line, even when the rest is dropped.
        for (const auto& level : progress->Levels()) level->SetPassed(false);
        data.Write("LevelsData.json", c.file);
        log.warnings.clear();
        ProgressDataSystem::LoadData();
        EXPECT_EQ(Passed(), (std::vector<bool>{true, false, false}));
        ASSERT_EQ(log.warnings.size(), c.warnings.size());
        for (size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_NE(log.warnings[i].find(c.warnings[i]), std::string::npos) << log.warnings[i];
            EXPECT_NE(log.warnings[i].find("LevelsData.json"), std::string::npos) << log.warnings[i];
        }
    }
}

TEST_F(ProgressFilesTest, HeroesFileAppliesByPositionAndIgnoresNames) {
    Make({{"Knight", true}, {"Archer", false}, {"Mage", false}});
    data.Write("CharactersData.json",
               "{\"Name\":\"Mage\",\"IsUse\":false}\nnull\n{\"Name\":\"Knight\",\"IsUse\":true}");
    ProgressDataSystem::LoadData();
    EXPECT_EQ(InUse(), (std::vector<bool>{false, false, true}));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("CharactersData.json' line 2 "), std::string::npos) << log.warnings[0];
}

TEST_F(ProgressFilesTest, DamagedLineIsRewrittenFromMemoryAtTheNextSave) {
    Make();
    data.Write("LevelsData.json", "{\"Name\":\"Level_1\",\"Passed\":true}\ngarbage");
    ProgressDataSystem::LoadData();
    ASSERT_TRUE(ProgressDataSystem::SaveData());
    // Level_1 comes from the file, Level_2 keeps its authored true because its line was garbage,
    // and Level_3 keeps its authored false because it had no line. The save writes all three
    // again.
    EXPECT_EQ(data.Read("LevelsData.json"), "{\"Name\":\"Level_1\",\"Passed\":true}\n"
                                            "{\"Name\":\"Level_2\",\"Passed\":true}\n"
                                            "{\"Name\":\"Level_3\",\"Passed\":false}");
}

TEST_F(ProgressFilesTest, FailedSaveKeepsTheOldFileAndSaysWhich) {
    Make();
    const std::string oldLevels = "{\"Name\":\"Level_1\",\"Passed\":true}";
    // Written before the limit is in force, since its 32 bytes would not fit under 8.
    data.Write("LevelsData.json", oldLevels);
    // Starts true so that the check below passes only if SaveData itself returned false.
    bool savedAll = true;
    {
        // The inner scope lifts the limit before the checks, so nothing they write is cut short.
        const level_test::FileSizeLimit diskFull(8);
        savedAll = ProgressDataSystem::SaveData();
    }
    EXPECT_FALSE(savedAll);
    EXPECT_EQ(data.Read("LevelsData.json"), oldLevels);
    EXPECT_EQ(data.Files(), (std::vector<std::string>{"LevelsData.json"})) << "no temporary file left";
    // Two errors show that the heroes' file is tried first and that its failure does not skip the
    // levels' file.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("CharactersData.json"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("LevelsData.json"), std::string::npos) << log.errors[1];
}

TEST_F(ProgressFilesTest, AFileThatCannotBeWrittenDoesNotStopTheOther) {
    Make();
    // Something that is not a file sits where the heroes' file belongs.
    std::filesystem::create_directories(data.Path("CharactersData.json") / "inside");
    ProgressDataSystem::LoadData();
    EXPECT_EQ(InUse(), (std::vector<bool>{false, true})) << "an unreadable file keeps the values in memory";
    // The levels' file is missing too, but that is an ordinary first run and gives no warning.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("CharactersData.json"), std::string::npos) << log.warnings[0];

    progress->Levels()[2]->SetPassed(true);
    EXPECT_FALSE(ProgressDataSystem::SaveData());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("CharactersData.json"), std::string::npos) << log.errors[0];
    // The failed save must not have cleared away what stood in its place.
    EXPECT_TRUE(std::filesystem::is_directory(data.Path("CharactersData.json") / "inside"));
    // Level_2 was authored as passed, but loading without a levels file reset it. Only the change
    // to Level_3 made after the load is left.
    EXPECT_EQ(data.Read("LevelsData.json"), "{\"Name\":\"Level_1\",\"Passed\":false}\n"
                                            "{\"Name\":\"Level_2\",\"Passed\":false}\n"
                                            "{\"Name\":\"Level_3\",\"Passed\":true}");
}

}  // namespace
