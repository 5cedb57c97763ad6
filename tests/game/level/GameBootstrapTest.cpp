/*
 * Checks when the bootstrap object loads the player's data and when it saves it. The tests change
 * levels and settings in memory or write the data files behind the game's back, then trigger an
 * event such as disabling, pausing, a scene change or shutdown. Comparing memory with the files
 * afterwards shows whether a load, a save or neither took place. Progress and settings are shared
 * assets, so every bootstrap in a test works on the same objects.
 */
#include "game/level/GameBootstrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/Game.h"
#include "game/level/PlayerDataTestSupport.h"
#include "game/level/UserProgress.h"
#include "game/level/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace {

class GameBootstrapTest : public ::testing::Test {
protected:
    // The asset files must be written before they are loaded. The pointers are kept so that tests
    // can change the very objects the bootstrap loads into and saves from.
    void SetUp() override {
        level_test::WritePlayerAssets(files, {{"Knight"}, {"Archer"}},
                                      {{"Level_1"}, {"Level_2"}, {"Level_3"}});
        progress = engine::Assets::Load<UserProgress>("User/UserProgress");
        settings = engine::Assets::Load<UserSettings>("User/UserSettings");
        ASSERT_TRUE(progress && settings);
    }
    // Adding the component activates it at once, so the load has already happened when this
    // returns. Data files a test wants to be read must be written before.
    static GameBootstrap* Spawn(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<GameBootstrap>();
    }
    Level& LevelAt(size_t i) const { return *progress->Levels()[i]; }
    // Gives the text of the levels file: one JSON object per line and no line break at the end.
    // Levels(true, false, false) begins with {"Name":"Level_1","Passed":true}. It serves both as
    // input and as the exact text expected from a save.
    static std::string Levels(bool a, bool b, bool c) {
        auto line = [](int n, bool passed) {
            return "{\"Name\":\"Level_" + std::to_string(n) + "\",\"Passed\":" + (passed ? "true" : "false") +
                   "}";
        };
        return line(1, a) + "\n" + line(2, b) + "\n" + line(3, c);
    }

    // Members are destroyed in reverse order, so the world goes first, while the asset and data
    // folders it may still use are in place.
    testing_support::TestAssets files;
    level_test::DataDirectory data;
    level_test::LogCapture log;
    engine::World world;
    UserProgress* progress = nullptr;
    UserSettings* settings = nullptr;
};

TEST_F(GameBootstrapTest, LoadsWhenActivatedAndSavesWhenDeactivated) {
    data.Write("LevelsData.json", Levels(true, false, false));
    data.Write("SettingsData.json", R"({"Music":false,"Sound":true,"Vibration":true})");
    // Starts from Pause so that finding Play afterwards proves that the bootstrap set it.
    Game::SetState(Game::GameState::Pause);
    GameBootstrap* bootstrap = Spawn("Bootstrap");
    EXPECT_EQ(Game::State(), Game::GameState::Play);
    EXPECT_TRUE(LevelAt(0).Passed());
    EXPECT_FALSE(settings->Music());
    EXPECT_TRUE(progress->Characters()[0]->IsUse()) << "no heroes' file: the first hero is in use";
    // Loading must not create the missing heroes' file; it appears only with the save further
    // down.
    EXPECT_EQ(data.Files(), (std::vector<std::string>{"LevelsData.json", "SettingsData.json"}));

    LevelAt(1).SetPassed(true);
    settings->SetVibration(false);
    bootstrap->SetEnabled(false);
    EXPECT_EQ(data.Read("LevelsData.json"), Levels(true, true, false));
    EXPECT_EQ(data.Read("SettingsData.json"), R"({"Music":false,"Sound":true,"Vibration":false})");
    EXPECT_EQ(data.Read("CharactersData.json"),
              "{\"Name\":\"Knight\",\"IsUse\":true}\n{\"Name\":\"Archer\",\"IsUse\":false}");

    // Each activation reads the files again.
    data.Write("LevelsData.json", Levels(false, false, true));
    // Level 1 is passed in memory but not in the file, so the load must also take a pass back and
    // not just add new ones.
    bootstrap->SetEnabled(true);
    EXPECT_FALSE(LevelAt(0).Passed());
    EXPECT_TRUE(LevelAt(2).Passed());
}

TEST_F(GameBootstrapTest, PausingSavesAndResumingDoesNotLoad) {
    Spawn("Bootstrap");
    LevelAt(0).SetPassed(true);
    world.SetApplicationPaused(true);
    EXPECT_EQ(data.Read("LevelsData.json"), Levels(true, false, false));
    EXPECT_EQ(data.Read("SettingsData.json"), R"({"Music":true,"Sound":true,"Vibration":true})");
    EXPECT_TRUE(data.Read("CharactersData.json"));

    // The file now differs from memory in all three levels. A load on resuming would change memory
    // and a save would change the file, so both can be ruled out below.
    data.Write("LevelsData.json", Levels(false, true, true));
    world.SetApplicationPaused(false);
    EXPECT_TRUE(LevelAt(0).Passed());
    EXPECT_FALSE(LevelAt(1).Passed());
    EXPECT_EQ(data.Read("LevelsData.json"), Levels(false, true, true)) << "resuming writes nothing";
}

TEST_F(GameBootstrapTest, PersistsAcrossSceneLoadsWithoutLoadingAgain) {
    files.Write("scenes/Other.json", R"({"objects": [{"name": "Other"}]})");
    // The reference turns false once its object is destroyed, so it can be tested after the scene
    // change without touching a dead object.
    engine::Ref<GameBootstrap> bootstrap(Spawn("Bootstrap"));
    EXPECT_EQ(bootstrap->GetGameObject().GetScene(), world.PersistentScene());
    LevelAt(0).SetPassed(true);
    // The file contradicts memory, so a second load would show up as level 1 no longer being
    // passed.
    data.Write("LevelsData.json", Levels(false, false, false));
    ASSERT_TRUE(world.LoadSceneNow("Other", false));
    world.Step();
    ASSERT_TRUE(bootstrap);
    EXPECT_TRUE(bootstrap->IsActiveAndEnabled());
    EXPECT_TRUE(LevelAt(0).Passed()) << "a scene load neither deactivates nor reactivates it";
}

TEST_F(GameBootstrapTest, NewerBootstrapReplacesTheOlderWithoutLosingProgress) {
    engine::Ref<engine::GameObject> first(&Spawn("First")->GetGameObject());
    // Won since the last save: only memory knows it.
    LevelAt(0).SetPassed(true);

    // The file holds the unsaved win before any frame has run, so progress is written out before
    // the newcomer loads; otherwise its load would bring back the old state.
    engine::Ref<engine::GameObject> second(&Spawn("Second")->GetGameObject());
    EXPECT_TRUE(first) << "the older one goes at the end of the frame";
    EXPECT_TRUE(LevelAt(0).Passed()) << "the newer one's load must not undo unsaved progress";
    EXPECT_EQ(data.Read("LevelsData.json"), Levels(true, false, false));

    // The newer one has loaded already; the older one saves when its destruction takes effect.
    LevelAt(1).SetPassed(true);
    // The older object's final save comes after the newer one's load. As both share the same
    // progress, it writes the current state, including the win just added, and not an outdated
    // copy.
    world.Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(data.Read("LevelsData.json"), Levels(true, true, false));
    EXPECT_EQ(second->GetScene(), world.PersistentScene());

    // The newer one is now the registered one: the next newcomer replaces it.
    engine::Ref<engine::GameObject> third(&Spawn("Third")->GetGameObject());
    world.Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
}

TEST_F(GameBootstrapTest, ClosingTheApplicationSaves) {
    Spawn("Bootstrap");
    LevelAt(2).SetPassed(true);
    // The bootstrap is neither disabled nor paused here, so the save has to come from the shutdown
    // itself. No data files existed before, and all three are written.
    world.Shutdown();
    EXPECT_EQ(data.Read("LevelsData.json"), Levels(false, false, true));
    EXPECT_EQ(data.Files(),
              (std::vector<std::string>{"CharactersData.json", "LevelsData.json", "SettingsData.json"}));
}

}  // namespace
