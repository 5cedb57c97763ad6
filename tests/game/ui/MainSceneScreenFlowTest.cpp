/*
 * Runs the main scene as a game in progress and follows its screen, camera and music through the
 * menu, drawing and win steps. The fixture brings the game from the start-up scene to the main
 * one; the tests then step frames until a named state machine reaches a state, and compare the
 * other parts with it. One test sends real pointer events, the others raise the button's click.
 * The last test builds its own world to leave the start-up scene out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/camera/ArenaFraming.h"
#include "game/camera/CameraFollow.h"
#include "game/foundation/CameraPoint.h"
#include "game/foundation/State.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/Level.h"
#include "game/level/LevelContainer.h"
#include "game/level/PlayerDataTestSupport.h"
#include "game/level/UserProgress.h"
#include "game/ui/MainSceneFixture.h"
#include "game/ui/ScreensInMainScene.h"
#include "game/ui/WinScreen.h"
#include "game/ui/level/ButtonNextLevel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsApiKey.h"
#include "platform/services/AnalyticsTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneLookup.h"

namespace {

using testing_support::Named;
using testing_support::On;
using Strings = std::vector<std::string>;

struct MainSceneScreenFlowTest : MainSceneFixture {
    /// Steps until the machine on object `machine` is in `state`; false if it isn't within 3 s.
    bool StepUntil(const std::string& machine, const std::string& state) {
        // The state is checked before each step, so a machine already there costs no frame. At 60
        // frames a second 180 steps are 3 s, and the check after the loop sees the result of the
        // last one.
        for (int frame = 0; frame < 180; ++frame) {
            if (Current(machine) == state) return true;
            world.Step();
        }
        return Current(machine) == state;
    }
    // Empty when no clip is set, which fails the prefix checks in the tests instead of crashing
    // them.
    static std::string Track() {
        const engine::AudioClip* clip = On<engine::AudioSource>("Music")->Clip();
        return clip ? clip->Name() : "";
    }
    static engine::Transform& CameraPose() { return On<CameraFollow>("MainCamera")->GetTransform(); }
};

TEST_F(MainSceneScreenFlowTest, TheMenuShowsTheLevelFromItsFarPointAndAMouseClickOnPlayStartsDrawing) {
    ASSERT_TRUE(StepUntil("CameraFlow", "ViewCameraMenuState"));
    const CameraPoint* far = LevelContainer::Instance()->Level()->Points()->FarCameraPointInMenu();
    EXPECT_EQ(On<CameraFollow>("MainCamera")->Target(), far);
    // The offset is given in the point's own space, so it goes through the point's transform. The
    // tight tolerance demands that the camera is already there when the menu state begins.
    EXPECT_LT(glm::distance(CameraPose().Position(), far->GetTransform().TransformPoint(far->Offset())),
              1e-3f);
    ASSERT_TRUE(StepUntil("ScreenFlow", "ViewMenuScreenState"));
    EXPECT_EQ(Track().rfind("Menu", 0), 0u) << Track();
    world.Step(30);  // the menu's fade-in is long over

    const glm::vec2 play = On<engine::RectTransform>("ButtonPlay")->ScreenRect().Center();
    // Down and up are pushed a frame apart at the same spot, so the input system sees a press and
    // then a release. The two frames after that must be enough for screen, music and camera to
    // switch.
    engine::Input::PushPointer({0, engine::PointerEvent::Down, play});
    world.Step();
    engine::Input::PushPointer({0, engine::PointerEvent::Up, play});
    world.Step(2);
    EXPECT_EQ(Current("ScreenFlow"), "ViewDrawingScreenState");
    EXPECT_EQ(Track().rfind("Game", 0), 0u) << Track();
    EXPECT_EQ(Current("CameraFlow"), "ViewCameraDrawingState");

    const CameraPoint* inGame = CharacterContainer::Instance()->Character()->CameraPoints()->CameraInGame();
    EXPECT_EQ(On<CameraFollow>("MainCamera")->Target(), inGame);
    world.Step(180);
    // The point's offset, lengthened as far as the arena needs to fit the screen.
    const glm::vec3 goal =
        inGame->WorldPosition() + ArenaFraming::OffsetSeenBy(*engine::Camera::Main(), *inGame);
    EXPECT_LT(glm::distance(CameraPose().Position(), goal), 0.5f) << "it has caught up with the hero's point";
    EXPECT_FALSE(ScreensInMainScene::Instance()->MenuScreen()->GetGameObject().ActiveSelf());
}

TEST_F(MainSceneScreenFlowTest, NextLevelReportsTheCompletedLevelThenMarksItOrRestartsTheCycle) {
    struct Case {
        const char* name;
        int passedBefore;  ///< Levels 1 to this one are passed; the next one is current.
        std::string event;
        int passedAfter;  ///< Levels 1 to this one are passed afterwards, no other.
    };
    const std::vector<engine::Ref<Level>>& shipped =
        engine::Assets::Load<UserProgress>("User/UserProgress")->Levels();
    // At least ten levels keep the 7th from also being the last, so the two cases stay distinct.
    ASSERT_GE(shipped.size(), 10u);
    const int last = static_cast<int>(shipped.size());
    // With 10 levels the second case starts with 9 passed and completes the 10th. The cycle then
    // restarts with levels 1 to 6 still passed, making the 7th current again.
    const std::vector<Case> cases = {
        {"the 7th", 6, "events:event:Level_7_Completed", 7},
        {"the last with all others passed", last - 1, "events:event:" + shipped.back()->Name() + "_Completed",
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched anew for each case, because the case before ended with the main scene being
        // loaded again.
        const std::vector<engine::Ref<Level>>& levels =
            engine::Assets::Load<UserProgress>("User/UserProgress")->Levels();
        // Sets every level, the unpassed ones too, so nothing is left over from the previous case.
        for (size_t i = 0; i < levels.size(); ++i) levels[i]->SetPassed(int(i) < c.passedBefore);
        Named("WinScreen")->GetComponent<WinScreen>()->Open(3.0f);
        // Remembers the length of the journal, so that just the calls made by this click are
        // looked at. The completion event must be the first of them; others may follow.
        const size_t before = analytics_test::JournalCalls().size();

        On<engine::Button>("ButtonNextLevel")->OnClick.Raise();

        const Strings calls = analytics_test::JournalCalls(before);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.event);
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(levels[i]->Passed(), int(i) < c.passedAfter) << i;
        // StepUntil accepts a state it finds at once, so these frames give the reload time to
        // replace the old scene and its machines.
        world.Step(3);
        ASSERT_TRUE(StepUntil("ScreenFlow", "ViewMenuScreenState")) << "the main scene was loaded again";
    }
}

}  // namespace

// A main scene opened without the start-up scene has no analytics relay; winning must still move
// the player on.
TEST(MainSceneWithoutStartUpTest, NextLevelStillMarksTheLevelPassedWithoutTheAnalyticsRelay) {
    // Declared before the world, so it outlives it.
    level_test::DataDirectory data;
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("Main", false));
    world.Step(3);
    const std::vector<engine::Ref<Level>>& levels =
        engine::Assets::Load<UserProgress>("User/UserProgress")->Levels();
    // With nothing passed the first level is the current one, so the click must mark that one and
    // leave the second alone.
    for (const engine::Ref<Level>& level : levels) level->SetPassed(false);
    Named("WinScreen")->GetComponent<WinScreen>()->Open(3.0f);

    On<engine::Button>("ButtonNextLevel")->OnClick.Raise();

    EXPECT_TRUE(levels[0]->Passed());
    EXPECT_FALSE(levels[1]->Passed());
}
