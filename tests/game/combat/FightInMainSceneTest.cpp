/*
 * Plays the first level from the menu to its outcome, feeding pointer events to the shipped main
 * scene. SetUp waits for the menu, clicks play and waits until drawing is possible; Draw then
 * turns a path on the floor into a finger's stroke. The tests step until the expected end screen
 * shows or a frame limit runs out, and check both fighters afterwards. The state names of the
 * screen flow are what each stage waits for.
 */
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelPrefab.h"
#include "game/level/NPCContainer.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MainSceneFixture.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace {

/// The first level of the shipped game, played with the mouse: its hero starts at (0, 0, -6), its
/// one enemy stands at (0, 0, 4).
struct FightInMainSceneTest : MainSceneFixture {
    void SetUp() override {
        MainSceneFixture::SetUp();
        // The wait ends early once the menu is up; after 180 frames it gives up and the assertion
        // below reports the state reached.
        for (int frame = 0; frame < 180 && Current("ScreenFlow") != "ViewMenuScreenState"; ++frame)
            world.Step();
        ASSERT_EQ(Current("ScreenFlow"), "ViewMenuScreenState");
        world.Step(30);  // the menu has faded in
        Click(engine::SceneManager::FindFirstObjectByType<ButtonPlay>());
        for (int frame = 0; frame < 60 && !Ready(); ++frame) world.Step();
        // GoogleTest skips the test body after a fatal failure in SetUp, so Draw can count on the
        // drawing screen being there.
        ASSERT_TRUE(Ready());
        // The enemy is on its guard, as its starter leaves it once the hero is in the level.
        if (!Foe().StateMachine()->Enabled()) Foe().StateMachine()->EnableStateMachine();
    }

    static CharacterPrefab& Hero() { return *CharacterContainer::Instance()->Character(); }
    static NPCPrefab& Foe() { return *LevelContainer::Instance()->Level()->NPCContainer()->NPC().at(0); }

    static glm::vec2 CenterOf(const engine::Component* element) {
        return element->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    void Click(const engine::Component* element) {
        const glm::vec2 at = CenterOf(element);
        engine::Input::PushPointer({0, engine::PointerEvent::Down, at});
        // The press gets a frame of its own, so that it and the release are not handled together.
        world.Step();
        engine::Input::PushPointer({0, engine::PointerEvent::Up, at});
        world.Step(2);
    }
    // Both conditions matter: the flow may name the state while the screen's object is still
    // inactive, and Draw presses on that screen.
    static bool Ready() {
        return Current("ScreenFlow") == "ViewDrawingScreenState" &&
               ScreensInMainScene::Instance()->DrawingScreen()->GetGameObject().ActiveInHierarchy();
    }

    /// A finger goes down on the start area, slides over the floor from the hero to `to` a quarter
    /// of a unit a frame, and is lifted there.
    void Draw(const glm::vec3& to) {
        const DrawingScreen& screen = *ScreensInMainScene::Instance()->DrawingScreen();
        engine::Input::PushPointer({0, engine::PointerEvent::Down, CenterOf(screen.InputRange())});
        world.Step();
        const glm::vec3 from = Hero().Body()->GetTransform().Position();
        // From z -6 to 5.5 is 11.5 units, or 46 moves. The count is also the divisor below, so
        // `to` must lie at least a quarter of a unit away.
        const int moves = static_cast<int>(glm::distance(from, to) / 0.25f);
        for (int i = 0; i <= moves; ++i) {
            const glm::vec3 p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves));
            // Projected anew each frame, so the finger stays over the intended floor point even if
            // the camera moves during the stroke.
            const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(p);
            // The last point is sent as the release itself, so the stroke ends exactly at `to`.
            engine::Input::PushPointer(
                {0, i == moves ? engine::PointerEvent::Up : engine::PointerEvent::Move, {s.x, s.y}});
            world.Step();
        }
    }
};

TEST_F(FightInMainSceneTest, TheHeroRunsThroughTheEnemyWhichFallsGrayAndTheLevelIsWon) {
    // The enemy stands at z 4, so the path goes 1.5 units beyond it and the hero has to pass
    // through.
    Draw({0, 0, 5.5f});
    for (int frame = 0; frame < 300 && Current("ScreenFlow") != "ViewWinScreenState"; ++frame) world.Step();

    EXPECT_EQ(Current("ScreenFlow"), "ViewWinScreenState");
    EXPECT_LE(Foe().Body()->HealthContainer()->Health(), 0.0f);
    EXPECT_FALSE(Foe().StateMachine()->Enabled()) << "dead, it stopped for good";
    const engine::Material* gray = engine::Assets::Load<engine::Material>("Material/Gray");
    // Pointers are compared, which relies on Assets::Load handing out the same shared material the
    // renderers were given.
    for (const auto& renderer : Foe().Renderer()) EXPECT_EQ(renderer->SharedMaterial(), gray);
    EXPECT_GT(Hero().Body()->HealthContainer()->Health(), 0.0f);
}

TEST_F(FightInMainSceneTest, AHeroThatStopsWithinTheEnemysReachIsCutDownAndTheLevelIsLost) {
    // This ends 1.3 units short of the enemy at z 4.
    Draw({0, 0, 2.7f});
    for (int frame = 0; frame < 400 && Current("ScreenFlow") != "ViewDefeatScreenState"; ++frame)
        world.Step();

    EXPECT_EQ(Current("ScreenFlow"), "ViewDefeatScreenState");
    EXPECT_LE(Hero().Body()->HealthContainer()->Health(), 0.0f);
    EXPECT_GT(Foe().Body()->HealthContainer()->Health(), 0.0f) << "the hero never reached it";
    // Any stop from z 2.3 to 3.1 passes, which tells a finished run from a hero cut down early on
    // its way.
    EXPECT_NEAR(Hero().Body()->GetTransform().Position().z, 2.7f, 0.4f) << "it ran the path drawn";
}

}  // namespace
