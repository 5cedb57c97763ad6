/*
 * Generates a level and its hero from the game's own assets and checks the order of events, the
 * resulting objects and the errors reported when the data is refused. Most tests write a small
 * generator scene, and any file they replace, into their copy of the assets before loading
 * anything. Generate then loads the scene, listens to the generator and the character container
 * while it steps frames, and returns what it saw as a Generation. The last test works without a
 * generator: it loads the main scene, adds a hero and a starter beside it and closes the menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "game/humanoids/Body.h"
#include "game/level/CharacterContainer.h"
#include "game/level/CharacterStarter.h"
#include "game/level/GenerateEnvironment.h"
#include "game/level/LevelContainer.h"
#include "game/level/UserGameData.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TestAssets.h"

namespace {

// The game's real assets in a folder of the test's own, so a test may add a scene beside them.
struct RealAssets : testing_support::TestAssets {
    // Copying in the constructor puts the shipped files in place before a test's first Write, so a
    // test that writes to an existing path, such as scenes/Level_1.json, replaces the shipped
    // file.
    RealAssets() { CopyShipped(); }
};

// Both containers find the generator through its id. They share one scene with it, so they are
// already in place when Generate adds the test's handlers.
constexpr const char* GeneratorScene = R"({"objects": [
    {"id": "generator", "name": "Generator", "components": [
        {"type": "GenerateEnvironment", "fields": {"_userGameData": {"asset": "User/UserGameData"}}}]},
    {"name": "LevelContainer", "components": [
        {"type": "LevelContainer", "fields": {"_generator": {"ref": "generator"}}}]},
    {"name": "CharacterContainer", "components": [
        {"type": "CharacterContainer", "fields": {"_generator": {"ref": "generator"}}}]}]})";

// The pointers are borrowed from the world that was stepped, so a Generation must not be used
// after that world is gone. A null pointer means that the matching event did not come.
struct Generation {
    std::vector<std::string> events;
    LevelPrefab* level = nullptr;
    CharacterPrefab* hero = nullptr;
    // Both numbers keep -1 until GenerateCharacter arrives, which tells a missing event from a
    // hero with zero ink or health.
    float inkAtCharacter = -1.0f;
    float healthAtCharacter = -1.0f;
    // Has to be noted during GenerateLevel, because after a full run a hero exists whichever of
    // the two came first.
    bool heroExistedAtLevel = false;
};

// Loads the generator scene, records its events and runs frames until the generation has ended.
Generation Generate(engine::World& world) {
    std::string error;
    // An ASSERT can't be used here: it returns without a value, and this function returns a
    // Generation.
    EXPECT_TRUE(world.LoadSceneNow("Generator", false, &error)) << error;
    auto* generator = engine::SceneManager::FindFirstObjectByType<GenerateEnvironment>();
    Generation g;
    // The handlers write to the local g by reference, so the events they wait for have to be
    // raised while this function is still running.
    generator->GenerateLevel.Subscribe([&g](LevelPrefab* level) {
        g.events.push_back("GenerateLevel");
        g.level = level;
        g.heroExistedAtLevel = engine::SceneManager::FindFirstObjectByType<CharacterPrefab>() != nullptr;
    });
    generator->GenerateCharacter.Subscribe([&g](CharacterPrefab* hero) {
        g.events.push_back("GenerateCharacter");
        g.hero = hero;
        // Ink and health are read during the event, so whatever later frames do to the hero can't
        // change the numbers compared.
        g.inkAtCharacter = hero->Body()->InkContainer()->Ink();
        g.healthAtCharacter = hero->Body()->HealthContainer()->Health();
    });
    generator->EndGenerate.Subscribe([&g] { g.events.push_back("EndGenerate"); });
    CharacterContainer::Instance()->CharacterInContainer.Subscribe(
        [&g](CharacterPrefab*) { g.events.push_back("CharacterInContainer"); });
    // A complete run gives four events and ends the loop early. A refused one stays below four,
    // uses up its 30 frames and returns what was recorded so far, so a failing generation can't
    // hang the test.
    for (int frame = 0; frame < 30 && g.events.size() < 4; ++frame) world.Step();
    return g;
}

TEST(LevelGenerationTest, LevelThenHeroAtTheSpawnPointWithTheLevelsInkAndFullHealthThenTheEnd) {
    RealAssets files;
    files.Write("scenes/Generator.json", GeneratorScene);
    engine::World world;
    const Generation g = Generate(world);

    EXPECT_EQ(g.events, (std::vector<std::string>{"GenerateLevel", "CharacterInContainer",
                                                  "GenerateCharacter", "EndGenerate"}))
        << "the container subscribed first, so it announces the hero before the test's own handler sees it";
    ASSERT_TRUE(g.level && g.hero);
    EXPECT_FALSE(g.heroExistedAtLevel);
    // Rests on the shipped progress, for which GetLastLevel has to give Level_1. Shipping another
    // progress file changes the name expected here.
    EXPECT_EQ(g.level->GetGameObject().Name(), "Level_1");
    EXPECT_EQ(g.level->GetGameObject().GetScene()->Name(), "Level_1") << "loaded beside the main scene";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Generator");

    // The expected ink comes from the level asset itself, so rebalancing a level's ink doesn't
    // break the test.
    const Level* level = engine::Assets::Load<UserGameData>("User/UserGameData")->GetLastLevel();
    EXPECT_EQ(g.inkAtCharacter, level->Ink());
    EXPECT_EQ(g.healthAtCharacter, GenerateEnvironment::CharacterDefaultHealth);
    const SpawnPoint* spawn = g.level->Points()->CharacterSpawnPoint();
    EXPECT_LT(glm::distance(g.hero->GetTransform().Position(), spawn->WorldPosition()), 1e-4f);
    // Addresses are compared, so the parent must be the generator's very object and not one that
    // merely has the same name.
    EXPECT_EQ(&g.hero->GetTransform().Parent()->GetGameObject(),
              &engine::SceneManager::FindFirstObjectByType<GenerateEnvironment>()->GetGameObject());

    EXPECT_EQ(LevelContainer::Instance()->Level(), g.level);
    EXPECT_EQ(CharacterContainer::Instance()->Character(), g.hero);
}

TEST(LevelGenerationTest, WithEveryLevelPassedTheLastLevelIsGenerated) {
    RealAssets files;
    files.Write("scenes/Generator.json", GeneratorScene);
    // Every level the game lists, each passed and with its number for ink.
    std::ifstream progress(files.Dir() / "resources/User/UserProgress.json");
    // The number of levels is taken from the shipped list, so the test follows the game when
    // levels are added. It relies on the list naming Level_1 to Level_count without gaps.
    const int count = static_cast<int>(nlohmann::json::parse(progress)["fields"]["_levels"].size());
    // From ten levels on, picking the last level by alphabetical order would give the wrong one,
    // since "Level_9" sorts after "Level_10".
    ASSERT_GE(count, 10);
    // For n = 3 the file is marked passed, names the prefab Levels/Level_3 and holds 3 ink, so the
    // hero's ink alone tells which level it was given.
    for (int n = 1; n <= count; ++n)
        files.Write(
            "resources/Levels/Level_" + std::to_string(n) + ".json",
            R"({"type": "Level", "fields": {"_passed": true, "_levelPrefab": {"prefab": "Levels/Level_)" +
                std::to_string(n) + R"("}, "_ink": )" + std::to_string(n) + "}}");
    engine::World world;
    const Generation g = Generate(world);
    ASSERT_TRUE(g.level && g.hero);
    EXPECT_EQ(g.level->GetGameObject().Name(), "Level_" + std::to_string(count));
    EXPECT_EQ(g.inkAtCharacter, static_cast<float>(count));
}

TEST(LevelGenerationTest, AMissingReferenceOrARefusedLevelSceneIsReportedNotFollowed) {
    struct Case {
        const char* what;
        const char* file;
        std::string text;
        const char* refusal;
    };
    // The first two cases break an asset, the last two the level's scene. 1e400 lies beyond the
    // largest double, about 1.8e308. That case's expected text stops at the colon, which leaves
    // the wording of the cause open.
    const Case cases[] = {
        {"a level without its template", "resources/Levels/Level_1.json",
         R"({"type": "Level", "fields": {"_ink": 10}})",
         "level 'Levels/Level_1': _levelPrefab names no prefab, so it can't be built"},
        {"a hero without its template", "resources/Characters/Hero.json",
         R"({"type": "Character", "fields": {"_isUse": true}})",
         "hero 'Characters/Hero': _characterPrefab names no prefab"},
        {"a level scene with a number too big for a double", "scenes/Level_1.json",
         R"({"objects": [{"name": "Level_1", "position": [0, 1e400, 0]}]})", "scene 'Level_1' not loaded: "},
        {"a level scene without a LevelPrefab", "scenes/Level_1.json",
         R"({"objects": [{"name": "Level_1"}]})",
         "scene 'Level_1' holds no LevelPrefab, so the level can't be built"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's broken file out of the next.
        RealAssets files;
        files.Write("scenes/Generator.json", GeneratorScene);
        files.Write(c.file, c.text);
        testing_support::LogCapture log;
        engine::World world;
        const Generation g = Generate(world);
        EXPECT_EQ(g.hero, nullptr);
        EXPECT_EQ(std::count(g.events.begin(), g.events.end(), "EndGenerate"), 0);
        // Generate goes on stepping after the refusal, so a size of one also shows that the
        // refusal isn't repeated every frame.
        ASSERT_EQ(world.RefusedScenes().size(), 1u);
        EXPECT_NE(world.RefusedScenes()[0].find(c.refusal), std::string::npos) << world.RefusedScenes()[0];
        ASSERT_FALSE(log.errors.empty());
        EXPECT_NE(log.errors.back().find(c.refusal), std::string::npos) << log.errors.back();
    }
}

TEST(LevelGenerationTest, AProgressWithoutLevelsOrWithAnEmptyEntryIsRefusedAtLoad) {
    // Each case leaves the other list valid, so the expected message can come from just the one
    // field that is broken.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "UserProgress", "fields": {"_character": [{"asset": "Characters/Hero"}], "_levels": []}})",
         "_levels is empty; the game needs at least one entry"},
        {R"({"type": "UserProgress", "fields": {"_character": [null], "_levels": [{"asset": "Levels/Level_1"}]}})",
         "_character has an entry that names no asset"},
    };
    for (const auto& [progress, message] : cases) {
        RealAssets files;
        files.Write("scenes/Generator.json", GeneratorScene);
        files.Write("resources/User/UserProgress.json", progress);
        testing_support::LogCapture log;
        engine::World world;
        std::string error;
        EXPECT_FALSE(world.LoadSceneNow("Generator", false, &error));
        // The file name and the message are looked for separately, so the error may carry a path
        // before the name.
        EXPECT_NE(error.find("UserProgress.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(LevelGenerationTest, TheHerosMachineStartsWhenTheMenuBeginsToClose) {
    RealAssets files;
    files.Write("scenes/Starter.json", R"({"objects": [
        {"prefab": "Characters/Hero", "id": "hero"},
        {"name": "Starter", "components": [
            {"type": "CharacterStarter", "fields": {"_character": {"ref": "hero"}}}]}]})");
    engine::World world;
    std::string error;
    ASSERT_TRUE(world.LoadSceneNow("Main", false, &error)) << error;
    // Passing true adds the scene beside Main, which has to stay loaded because the menu screen
    // closed below comes from it.
    ASSERT_TRUE(world.LoadSceneNow("Starter", true, &error)) << error;
    world.Step();
    auto* starter = engine::SceneManager::FindFirstObjectByType<CharacterStarter>();
    ASSERT_NE(starter, nullptr);
    StateMachine* machine = engine::SceneManager::FindFirstObjectByType<CharacterPrefab>()->StateMachine();
    EXPECT_FALSE(machine->Enabled()) << "the hero stands still in the menu";
    // No frame is stepped between Close and the check, so the machine has to be enabled within the
    // call and not once the menu is gone.
    ScreensInMainScene::Instance()->MenuScreen()->Close(1.0f);
    EXPECT_TRUE(machine->Enabled());
}

}  // namespace
