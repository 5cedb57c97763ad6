#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/StateMachine.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/HealthContainer.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/Level.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelPrefab.h"
#include "game/level/UserProgress.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MainSceneFixture.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/PlayScreenFixture.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneLookup.h"

// The drawing gesture as a player makes it on the real main scene: the mouse goes down on the start
// circle and moves a few pixels a frame, the way a hand drags, never jumping onto the floor.
namespace {

using testing_support::On;

/// The drawing gesture's own steps on top of the play screen.
struct DrawingGesture : PlayScreenFixture {
    /// From the circle to the floor at `target`. The camera follows the drawing, so where the stroke
    /// ends on the floor is read off the path at the release, as the hero will run it.
    glm::vec3 StrokeTo(const glm::vec3& target) {
        Drag(StartCircle(), {target});
        const std::vector<glm::vec3>& path = Hero().PointContainer()->Points();
        EXPECT_FALSE(path.empty()) << "the stroke was kept";
        return path.empty() ? HeroPosition() : path.back();
    }

    /// Three units across the open floor of the first level, to its middle or back from it.
    glm::vec3 StrokeAcrossTheFloor() {
        const glm::vec3 hero = HeroPosition();
        const glm::vec3 target =
            glm::length(hero) > 3.5f ? hero - glm::normalize(hero) * 3.0f : glm::vec3(0, 0, -6);
        return StrokeTo(target);
    }

    /// The hero runs the stroke just drawn and comes to rest at its end with the drawing screen back
    /// (or the screen its run ends on).
    void ExpectTheHeroRunsTo(const glm::vec3& end,
                             const std::string& screenAfter = "ViewDrawingScreenState") {
        const glm::vec3 start = HeroPosition();
        EXPECT_GT(glm::distance(start, end), 1.5f) << "a stroke worth running";
        world.Step(3);
        EXPECT_EQ(Current("ScreenFlow"), "ViewPathFollowState");
        ASSERT_TRUE(StepUntil("ScreenFlow", screenAfter, 600)) << "the run never ended";
        EXPECT_LT(glm::distance(HeroPosition(), end), 0.3f) << "the hero did not run the stroke";
    }
};

struct DrawingGestureTest : DrawingGesture, ::testing::WithParamInterface<ScreenShape> {
    void SetUp() override {
        DrawingGesture::SetUp();
        Start(GetParam(), "Level_1");
    }
};

TEST_P(DrawingGestureTest, ADragFromTheCircleUpToTheEnemyIsRunAndCutsItDown) {
    const float inkBefore = Hero().Body()->InkContainer()->Ink();
    const glm::vec3 hero = HeroPosition();
    const glm::vec3 toEnemy = EnemyPosition() - hero;
    const glm::vec3 end = StrokeTo(hero + toEnemy * (1.0f - 1.0f / glm::length(toEnemy)));
    EXPECT_LT(Hero().Body()->InkContainer()->Ink(), inkBefore) << "the stroke was drawn";
    ExpectTheHeroRunsTo(end, "ViewWinScreenState");
}

TEST_P(DrawingGestureTest, AFailedStrokeLeavesTheNextOneToBeRun) {
    struct Case {
        const char* name;
        void (*fail)(DrawingGestureTest&);
        const char* message;  // what pops up to say why nothing ran (the short stroke's hint or not)
    };
    const Case cases[] = {
        {"too short",
         [](DrawingGestureTest& t) {
             t.Drag(StartCircle(), {HeroPosition() + glm::vec3(0.05f, 0.0f, 0.1f)}, 1.0f);
         },
         "ShortStrokeMessage"},
        {"wiped by the side wall",
         [](DrawingGestureTest& t) {
             const glm::vec3 hero = HeroPosition();
             t.Drag(StartCircle(), {{8.2f, 1.2f, hero.z}, {4.0f, 0.0f, hero.z + 2.0f}});
         },
         "WarningMessage"},
        {"released over the side wall",
         [](DrawingGestureTest& t) {
             const glm::vec3 hero = HeroPosition();
             const glm::vec3 wall{8.2f, 1.2f, hero.z + 1.0f};
             t.Drag(StartCircle(), {{hero.x + 4.0f, 0.0f, hero.z + 1.0f}}, 6.0f, &wall);
         },
         "WarningMessage"},
        {"a tap on the circle", [](DrawingGestureTest& t) { t.Drag(StartCircle(), {}); },
         "ShortStrokeMessage"},
    };
    const auto shown = [](const char* name) {
        int count = 0;
        for (engine::Transform* message :
             testing_support::Named("WarningMessages")->GetTransform().Children())
            count += message->GetGameObject().Name() == std::string(name) + "(Clone)";
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 before = HeroPosition();
        const int hints = shown("ShortStrokeMessage");
        c.fail(*this);
        EXPECT_EQ(shown("ShortStrokeMessage") - hints,
                  std::string(c.message) == "ShortStrokeMessage" ? 1 : 0);
        world.Step(30);
        EXPECT_EQ(Current("ScreenFlow"), "ViewDrawingScreenState") << "the drawing screen stays up";
        EXPECT_TRUE(Hero().PointContainer()->Points().empty());
        EXPECT_LT(glm::distance(HeroPosition(), before), 0.05f) << "nothing was run";

        ExpectTheHeroRunsTo(StrokeAcrossTheFloor());
        world.Step(60);
    }
}

TEST_P(DrawingGestureTest, AHeroKilledWhileThePreviewShowsStaysDeadAndGrayWhenItEnds) {
    const glm::vec3 hero = HeroPosition();
    engine::Input::PushPointer({0, engine::PointerEvent::Down, StartCircle()});
    world.Step();
    for (int i = 1; i <= 20; ++i) {
        engine::Input::PushPointer(
            {0, engine::PointerEvent::Move, StartCircle() + glm::vec2(0.0f, 4.0f * i)});
        world.Step();
    }
    ASSERT_NE(ShadowContainer::Instance()->Character(), nullptr) << "the preview shows";
    Hero().Body()->HealthContainer()->SetHealth(0.0f);
    world.Step(2);
    engine::Input::PushPointer({0, engine::PointerEvent::Up, StartCircle() + glm::vec2(0.0f, 80.0f)});
    world.Step(90);

    EXPECT_EQ(Current("ScreenFlow"), "ViewDefeatScreenState");
    EXPECT_EQ(ShadowContainer::Instance()->Character(), nullptr) << "the preview is over";
    EXPECT_TRUE(Hero().Body()->Rigidbody()->IsKinematic()) << "the capsule was not let fall";
    EXPECT_LT(glm::distance(HeroPosition(), hero), 0.05f) << "nor did the dead hero run";
    const engine::Material* gray = engine::Assets::Load<engine::Material>("Material/Gray");
    for (const engine::Ref<engine::Renderer>& renderer : Hero().Renderer()) {
        EXPECT_EQ(renderer->DrawnMaterial(), gray) << "every part stays gray";
        EXPECT_EQ(renderer->DrawnMaterial()->Color().a, 1.0f) << "and as solid as the world around it";
    }
}

TEST_P(DrawingGestureTest, TheMenuClosingAgainLeavesTheHeroWhereItsMachineIs) {
    ExpectTheHeroRunsTo(StrokeAcrossTheFloor());
    const glm::vec3 hero = HeroPosition();
    const StateMachines::State* now = Hero().StateMachine()->NowState();
    ASSERT_NE(now, nullptr);
    ScreensInMainScene::Instance()->MenuScreen()->Close(3.0f);
    world.Step(10);
    EXPECT_EQ(Hero().StateMachine()->NowState(), now) << "not sent back to its first state";
    ExpectTheHeroRunsTo(StrokeTo(hero + glm::vec3(0.0f, 0.0f, 2.5f)));
}

// While the finger is down the preview plays the fight ahead: a patrolling enemy near the drawn path
// runs, in the preview, to where the stroke ends, while its real self waits where it stood.
struct PreviewGestureTest : DrawingGesture, ::testing::WithParamInterface<ScreenShape> {
    void SetUp() override {
        DrawingGesture::SetUp();
        Start(GetParam(), "Level_2");
    }
};

TEST_P(PreviewGestureTest, ThePreviewEnemyRunsToTheEndOfTheStrokeWhileTheFingerIsDown) {
    NPCPrefab* enemy = On<NPCPrefab>("Enemy1");
    ASSERT_NE(enemy, nullptr);
    const glm::vec3 hero = HeroPosition();
    const glm::vec3 stood = enemy->Body()->GetTransform().Position();
    // Short of the enemy, on the hero's side, as far as the ink goes.
    const glm::vec3 end = stood + glm::normalize(hero - stood) * 3.5f;

    engine::Input::PushPointer({0, engine::PointerEvent::Down, StartCircle()});
    world.Step();
    glm::vec2 at = StartCircle();
    // A hand moves a few pixels a frame towards where the spot it means is on screen now (the camera
    // follows the preview) and comes to rest on that spot: the preview hero stands there, not short
    // of it or past it by however far the last move happened to carry the finger.
    for (int frame = 0; frame < 600; ++frame) {
        const glm::vec2 goal = OnScreen(end);
        if (glm::distance(at, goal) < 0.5f) break;
        at += (goal - at) * std::min(1.0f, 6.0f / glm::distance(at, goal));
        engine::Input::PushPointer({0, engine::PointerEvent::Move, at});
        world.Step();
    }
    // The finger rests at the end of the stroke while the preview plays out.
    world.Step(180);
    const std::vector<glm::vec3>& path = Hero().PointContainer()->Points();
    ASSERT_FALSE(path.empty()) << "the stroke was drawn";
    EXPECT_LT(glm::distance(path.back(), end), 0.5f);
    NPCPrefab* preview = On<NPCPrefab>("Enemy1(Shadow)");
    ASSERT_NE(preview, nullptr) << "the enemy's preview copy shows";
    const glm::vec3 ahead = preview->Body()->GetTransform().Position();
    // It stops to swing at the preview hero standing there: at a sword's reach.
    EXPECT_LT(glm::distance(ahead, path.back()), 2.5f) << "the preview enemy ends near the stroke's end";
    EXPECT_GT(glm::distance(ahead, stood), 1.0f) << "it ran there";
    EXPECT_GT(glm::distance(enemy->Body()->GetTransform().Position(), path.back()),
              glm::distance(ahead, path.back()) + 1.0f)
        << "the real enemy, in the slowed world, is still far behind its preview";

    engine::Input::PushPointer({0, engine::PointerEvent::Up, at});
    world.Step(2);
    EXPECT_EQ(On<NPCPrefab>("Enemy1(Shadow)"), nullptr) << "the preview ends with the stroke";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PreviewGestureTest,
                         ::testing::Values(ScreenShape{"landscape", 1280, 720},
                                           ScreenShape{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EveryLevelGestureTest : DrawingGesture, ::testing::WithParamInterface<std::tuple<ScreenShape, int>> {
    void SetUp() override {
        DrawingGesture::SetUp();
        Start(std::get<0>(GetParam()), "Level_" + std::to_string(std::get<1>(GetParam())));
    }
};

// Wherever a level puts the hero, the floor around its feet takes the first moves of a drag.
TEST_P(EveryLevelGestureTest, AShortDragFromTheCircleTowardsTheNearestEnemyIsRun) {
    const glm::vec3 hero = HeroPosition();
    glm::vec3 nearest = EnemyPosition();
    for (const engine::Ref<NPCPrefab>& enemy : LevelContainer::Instance()->Level()->NPCContainer()->NPC()) {
        const glm::vec3 at = enemy->Body()->GetTransform().Position();
        if (glm::distance(at, hero) < glm::distance(nearest, hero)) nearest = at;
    }
    ExpectTheHeroRunsTo(StrokeTo(hero + glm::normalize(nearest - hero) * 2.5f));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelGestureTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape", 1280, 720},
                                                              ScreenShape{"portrait", 720, 1280}),
                                            ::testing::Range(1, ShippedLevels() + 1)),
                         ShapeAndLevelName);

INSTANTIATE_TEST_SUITE_P(Shapes, DrawingGestureTest,
                         ::testing::Values(ScreenShape{"landscape", 1280, 720},
                                           ScreenShape{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
