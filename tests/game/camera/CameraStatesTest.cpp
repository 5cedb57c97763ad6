#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/camera/CameraFollow.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/LookCharacterShadowState.h"
#include "game/camera/ViewCameraDrawingState.h"
#include "game/camera/ViewCameraMenuState.h"
#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/CameraPoint.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/ScreenFlowScene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace screen_flow_test {
namespace {

using Strings = std::vector<std::string>;

struct CameraStatesTest : ScreenFlowFixture {
    CameraFollow* Rig() const { return On<CameraFollow>("rig"); }
    CameraPoint* Point(const std::string& name) const { return On<CameraPoint>(name); }
    /// Share of the way to the goal of its Global target that the camera takes in one physics step.
    float Gain() {
        const CameraPoint& target = *Rig()->Target();
        const glm::vec3 goal = target.WorldPosition() + target.Offset();
        const glm::vec3 before = Rig()->GetTransform().Position();
        Now().Frame(engine::Time::FixedDeltaTime() / engine::Time::TimeScale());
        const glm::vec3 way = goal - before;
        return glm::dot(Rig()->GetTransform().Position() - before, way) / glm::dot(way, way);
    }
    void SetMenuSwitchingTime(float seconds) {
        camera_test::LoadField(*On<ViewCameraMenuState>("camera_menu"), "_switchingTime", seconds);
    }
};

TEST_F(CameraStatesTest, TheMenuViewStartsExactlyAtTheFarPointsPoseThenChasesItsWorldGoal) {
    Load();
    const glm::vec3 before = Rig()->GetTransform().Position();
    Generate();
    Now().Step();

    EXPECT_EQ(Current("camera_flow"), Strings{"camera_menu"});
    EXPECT_EQ(Rig()->Target(), Point("far"));
    // The far point at (0, 0, 2) faces +x, so its offset (0, 8, -10) in its own frame is (-10, 8, 0).
    const engine::Transform& pose = Rig()->GetTransform();
    camera_test::ExpectNear(pose.Position(), {-10.0f, 8.0f, 2.0f}, 1e-3f);
    camera_test::ExpectNear(pose.Forward(), glm::normalize(glm::vec3(10.0f, -8.0f, 0.0f)), 0.01f);
    EXPECT_GT(glm::distance(before, pose.Position()), 10.0f) << "placed, not chased from the old pose";
    // From there it chases the point's world-axis goal (0, 8, -8) with the menu speeds.
    EXPECT_NEAR(Gain(), 0.5f * engine::Time::FixedDeltaTime(), 1e-4f);
}

TEST_F(CameraStatesTest, TheMenuViewSwitchesPointsAfterTheSwitchingTime) {
    struct Case {
        const char* name;
        float switchingTime;
        int frames;
        Strings targets;  ///< After each frame.
    };
    // Frames of 1/60 s. The first frame's check enters the menu view, which counts from the next
    // frame on: 0.04 s is passed at its third count.
    const std::vector<Case> cases = {
        {"every frame at 0", 0.0f, 3, {"far", "near", "far"}},
        {"once the time has passed", 0.04f, 4, {"far", "far", "far", "near"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load();
        SetMenuSwitchingTime(c.switchingTime);
        Generate();
        Strings targets;
        for (int i = 0; i < c.frames; ++i) {
            Now().Step();
            targets.push_back(Rig()->Target()->GetGameObject().Name());
        }
        EXPECT_EQ(targets, c.targets);
    }
}

TEST_F(CameraStatesTest, EnteringTheMenuViewAgainGoesOnWithTheSwitchTimer) {
    Load();
    SetMenuSwitchingTime(0.04f);
    Generate();
    Now().Step(3);  // entered, then counted twice: 2/60 s of the 0.04 s
    auto& menu = *On<ViewCameraMenuState>("camera_menu");
    menu.Disable();
    menu.Enable();
    EXPECT_EQ(Rig()->Target(), Point("far")) << "entering starts at the far point";
    Now().Step();
    EXPECT_EQ(Rig()->Target(), Point("near")) << "the third count passes the time, counted across stays";
}

TEST_F(CameraStatesTest, ThePlayViewFollowsTheHeroThenThePreviewCopyAndBackWithItsOwnSpeeds) {
    Load();
    Generate();
    Now().Step();
    On<MenuScreen>("menu")->Close(3.0f);
    Now().Step();
    ASSERT_EQ(Current("camera_flow"), Strings{"camera_play"});
    EXPECT_EQ(Rig()->Target(), Point("hero_point"));
    EXPECT_NEAR(Gain(), 4.0f * engine::Time::FixedDeltaTime(), 1e-4f);

    Rig()->SetTarget(Point("near"));  // whatever it chases when the preview begins
    ShadowContainer::Instance()->SetCharacter(On<CharacterPrefab>("copy"));
    Now().Step(2);
    ASSERT_EQ(Current("camera_flow"), Strings{"camera_shadow"});
    EXPECT_EQ(Rig()->Target(), Point("copy_point"));
    EXPECT_NEAR(Gain(), 1.0f * engine::Time::FixedDeltaTime(), 1e-4f) << "the slow, lagging follow";

    auto& shadow = *On<StateMachines::Camera::State::LookCharacterShadowState>("camera_shadow");
    shadow.Disable();
    EXPECT_EQ(Rig()->Target(), Point("near")) << "leaving restores the point it found";
    EXPECT_NEAR(Gain(), 7.0f * engine::Time::FixedDeltaTime(), 1e-4f);
    shadow.Enable();

    ShadowContainer::Instance()->ClearCharacter();
    Now().Step(40);  // the copy is gone and the menu has faded out
    EXPECT_EQ(Current("camera_flow"), Strings{"camera_play"});
    EXPECT_EQ(Rig()->Target(), Point("hero_point")) << "the play view replaces the restored point";
    EXPECT_NEAR(Gain(), 4.0f * engine::Time::FixedDeltaTime(), 1e-4f);
}

TEST_F(CameraStatesTest, APreviewGoneBeforeItsFollowBeginsLeavesTheCameraOnItsPoint) {
    Load();
    Generate();
    Now().Step();
    On<MenuScreen>("menu")->Close(3.0f);
    Now().Step();
    ASSERT_EQ(Rig()->Target(), Point("hero_point"));
    // The follow is entered at a check after the one that saw the copy; by then it may be destroyed.
    On<ViewCameraDrawingState>("camera_play")->Disable();
    On<StateMachines::Camera::State::LookCharacterShadowState>("camera_shadow")->Enable();
    EXPECT_EQ(Rig()->Target(), Point("hero_point"));
}

}  // namespace
}  // namespace screen_flow_test
