/*
 * Drives a camera that chases a point and checks its pose after counted physics steps. Each test
 * places the camera, gives the follower a target made by MakePoint and a pair of speeds for
 * position and rotation, then calls Step, which yields one physics step whatever the time scale.
 * The share of the way taken per step is the speed times the step length, enlarged in slow motion
 * and clamped to 0 to 1, so expected poses can be worked out by hand. The remaining tests cover a
 * missing, destroyed, unknown or replaced target.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "game/camera/CameraFollow.h"
#include "game/camera/CameraTestSupport.h"
#include "game/foundation/CameraPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/scene/Cloner.h"

namespace camera_test {
namespace {

using View = CameraPoint::View;

// The point all cases chase: at (10, 0, 5), turned 90° to the right (its forward is world +x).
const glm::vec3 kPointPosition{10.0f, 0.0f, 5.0f};
const glm::vec3 kOffset{0.0f, 2.0f, -4.0f};

struct CameraFollowTest : ::testing::Test {
    engine::World world;
    engine::Camera* camera = nullptr;
    CameraFollow* follow = nullptr;

    void SetUp() override {
        SetMainFlow(1.0f, 0.02f);
        engine::GameObject* rig = engine::GameObject::Create("Camera");
        camera = rig->AddComponent<engine::Camera>();
        follow = rig->AddComponent<CameraFollow>();
    }
    // Time scale and step length are set through static calls and belong to no single test, so
    // tests that change them must not leave them behind for the next one.
    void TearDown() override { SetMainFlow(1.0f, 0.02f); }

    static void SetMainFlow(float timeScale, float fixedDeltaTime) {
        engine::Time::SetTimeScale(timeScale);
        engine::Time::SetFixedDeltaTime(fixedDeltaTime);
    }

    // The view is a plain int so that a test can also load a value outside the known kinds. View
    // and offset are written as serialized fields, the way a scene would supply them.
    CameraPoint* MakePoint(int view, const glm::vec3& position = kPointPosition, float yaw = 90.0f,
                           const glm::vec3& offset = kOffset, float scale = 1.0f) {
        engine::GameObject* go = engine::GameObject::Create("Point");
        go->GetTransform().SetPosition(position);
        go->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        go->GetTransform().SetLocalScale(glm::vec3(scale));
        CameraPoint* point = go->AddComponent<CameraPoint>();
        LoadField(*point, "_view", view);
        LoadField(*point, "_offset", nlohmann::json::array({offset.x, offset.y, offset.z}));
        return point;
    }

    /// One frame holding exactly one physics step of the main flow.
    void Step() { world.Frame(engine::Time::FixedDeltaTime() / engine::Time::TimeScale()); }

    engine::Transform& Pose() { return camera->GetTransform(); }
};

struct ViewCase {
    const char* name;
    View view;
    float scale;
    glm::vec3 goal;
    glm::vec3 forward;  ///< Of the goal rotation, seen from the goal position.
    // Zero means that no particular up is expected, and the test then checks only that the view
    // does not roll.
    glm::vec3 up;
};

// The goal is the point plus the offset, so looking back at the point from there is looking along
// the negated offset.
const glm::vec3 kToPointFromWorldOffset = glm::normalize(-kOffset);
// (0, 2, -4) in the point's frame is (-4, 2, 0) in world axes; scaled by 2 it is (-8, 4, 0).
const std::vector<ViewCase> kViewCases = {
    {"Global", View::Global, 1.0f, {10, 2, 1}, kToPointFromWorldOffset, {}},
    {"Local", View::Local, 1.0f, {6, 2, 5}, glm::normalize(glm::vec3(4, -2, 0)), {}},
    {"LocalScaled", View::Local, 2.0f, {2, 4, 5}, glm::normalize(glm::vec3(8, -4, 0)), {}},
    {"GlobalIgnoresScale", View::Global, 2.0f, {10, 2, 1}, kToPointFromWorldOffset, {}},
    {"TopDownGlobal", View::TopDownGlobal, 1.0f, {10, 2, 1}, {0, -1, 0}, {0, 0, 1}},
    {"TopDownLocal", View::TopDownLocal, 1.0f, {10, 2, 1}, {0, -1, 0}, {1, 0, 0}},
};

TEST_F(CameraFollowTest, EachViewKindMovesHalfwayToItsGoalWithHalfGain) {
    for (const ViewCase& c : kViewCases) {
        SCOPED_TRACE(c.name);
        // The same camera serves all cases, so its pose is reset each time. Starting at the origin
        // makes the expected position simply half the goal.
        Pose().SetPosition({0, 0, 0});
        Pose().SetRotation(glm::quat(1, 0, 0, 0));
        follow->SetTarget(MakePoint(static_cast<int>(c.view), kPointPosition, 90.0f, kOffset, c.scale));
        follow->SetSpeed(25.0f, 0.0f);  // 25 × 0.02 = half the way per step

        Step();

        ExpectNear(Pose().Position(), c.goal * 0.5f);
        ExpectNear(Pose().Forward(), {0, 0, 1});  // no rotation gain, no turn
    }
}

TEST_F(CameraFollowTest, GainOfOneOrMoreTakesTheGoalPoseExactly) {
    // 50 × 0.02 is exactly 1, while 500 × 0.02 = 10 has to be clamped, or the camera would shoot
    // past the goal.
    for (float speed : {50.0f, 500.0f}) {
        for (const ViewCase& c : kViewCases) {
            SCOPED_TRACE(std::string(c.name) + " speed " + std::to_string(speed));
            Pose().SetPosition({-3, 7, 2});
            // Starts with pitch, yaw and roll all off, so that the roll has to be removed as well.
            Pose().SetEulerAngles({10, 200, 30});
            follow->SetTarget(MakePoint(static_cast<int>(c.view), kPointPosition, 90.0f, kOffset, c.scale));
            follow->SetSpeed(speed, speed);

            Step();

            ExpectNear(Pose().Position(), c.goal);
            ExpectNear(Pose().Forward(), c.forward);
            // Straight down, world up is parallel to the view and cannot fix the turn about it, so
            // top-down cases name their own up: world +z, or the point's forward, here +x.
            if (c.up != glm::vec3(0)) {
                ExpectNear(Pose().Up(), c.up);
            } else {
                EXPECT_NEAR(Pose().Right().y, 0.0f, 1e-4f);  // world up as up: no roll
            }
        }
    }
}

TEST_F(CameraFollowTest, SlowMotionEnlargesTheShareTakenPerStep) {
    struct Case {
        float timeScale, fixedDeltaTime, speed, share;
    };
    // share = speed × (2 - time scale) × step, clamped to [0, 1].
    const Case cases[] = {
        {1.0f, 0.02f, 10.0f, 0.2f},  {0.5f, 0.02f, 10.0f, 0.3f}, {0.5f, 0.01f, 10.0f, 0.15f},
        {1.5f, 0.02f, 10.0f, 0.1f},  {3.0f, 0.02f, 10.0f, 0.0f}, {1.0f, 0.02f, -5.0f, 0.0f},
        {0.25f, 0.02f, 30.0f, 1.0f},
    };
    CameraPoint* point = MakePoint(static_cast<int>(View::Global));
    follow->SetTarget(point);
    const glm::vec3 goal = kPointPosition + kOffset;
    // Worked through: 10 × (2 - 0.5) × 0.02 = 0.3. Scale 3 gives 10 × -1 × 0.02 = -0.2, held at 0
    // so the camera does not back away, and scale 0.25 gives 30 × 1.75 × 0.02 = 1.05, held at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale) + " step " +
                     std::to_string(c.fixedDeltaTime));
        Pose().SetPosition({0, 0, 0});
        SetMainFlow(c.timeScale, c.fixedDeltaTime);
        follow->SetSpeed(c.speed, 0.0f);

        Step();

        ExpectNear(Pose().Position(), goal * c.share);
    }
}

TEST_F(CameraFollowTest, ApproachesTheGoalExponentiallyWithoutOvershoot) {
    follow->SetTarget(MakePoint(static_cast<int>(View::Global)));
    follow->SetSpeed(25.0f, 0.0f);
    const glm::vec3 goal = kPointPosition + kOffset;

    Step();
    Step();
    // Half the way, then half of the remaining half: 0.5 + 0.25 = 0.75. Another 60 halvings leave
    // nothing measurable.
    ExpectNear(Pose().Position(), goal * 0.75f);
    for (int i = 0; i < 60; ++i) Step();
    ExpectNear(Pose().Position(), goal);
}

TEST_F(CameraFollowTest, HalfRotationGainTurnsHalfTheAngleAlongTheShorterArc) {
    follow->SetTarget(MakePoint(static_cast<int>(View::TopDownGlobal)));
    follow->SetSpeed(0.0f, 25.0f);
    const float half = std::sqrt(0.5f);
    // Identity twice: once as +1, once as -1, the same rotation the long way round.
    for (float w : {1.0f, -1.0f}) {
        SCOPED_TRACE(w);
        Pose().SetRotation(glm::quat(w, 0, 0, 0));
        // Makes sure the setter kept the sign. Had it turned -1 into +1, the second pass would
        // only repeat the first and never try the long way round.
        ASSERT_EQ(Pose().Rotation().w, w);

        Step();

        ExpectNear(Pose().Forward(), {0, -half, half});  // 45° of the 90° down
        ExpectNear(Pose().Up(), {0, half, half});
    }
}

TEST_F(CameraFollowTest, TopDownLocalTurnsWithOneMoreFactorOfTheTimeScale) {
    SetMainFlow(0.5f, 0.02f);
    // 40 × 1.5 × 0.02 = 1.2, clamped to 1; TopDownLocal: × 0.5 = 0.6.
    follow->SetSpeed(0.0f, 40.0f);

    // With the point's yaw at 0, its forward is world +z and both top-down kinds share one goal
    // rotation, so any difference in the turn comes from the gain alone.
    follow->SetTarget(MakePoint(static_cast<int>(View::TopDownGlobal), kPointPosition, 0.0f));
    Step();
    ExpectNear(Pose().Forward(), {0, -1, 0});

    // The first half ended on the goal, so the camera is levelled again to have something to turn
    // through.
    Pose().SetRotation(glm::quat(1, 0, 0, 0));
    follow->SetTarget(MakePoint(static_cast<int>(View::TopDownLocal), kPointPosition, 0.0f));
    Step();
    // Interpolating 0.6 of the way from level to the 90° pitch, then normalizing, gives 54.4714°.
    const float pitch = glm::radians(54.47145f);
    ExpectNear(Pose().Forward(), {0, -std::sin(pitch), std::cos(pitch)});
}

TEST_F(CameraFollowTest, WithoutTargetTheCameraKeepsItsPose) {
    Pose().SetPosition({1, 2, 3});
    Pose().SetEulerAngles({0, 45, 0});
    const glm::quat rotation = Pose().Rotation();
    follow->SetSpeed(50.0f, 50.0f);

    for (int i = 0; i < 5; ++i) Step();

    EXPECT_EQ(Pose().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(Pose().Rotation(), rotation);
}

TEST_F(CameraFollowTest, DestroyedTargetStopsTheCameraWhereItIs) {
    CameraPoint* point = MakePoint(static_cast<int>(View::Global));
    follow->SetTarget(point);
    follow->SetSpeed(10.0f, 10.0f);
    engine::Destroy(&point->GetGameObject());
    Step();  // the point still answers during the frame that destroys it
    const glm::vec3 position = Pose().Position();
    const glm::quat rotation = Pose().Rotation();
    // Shows that the camera was really on its way, a fifth of the distance with 10 × 0.02, so that
    // standing still afterwards means something.
    ASSERT_NE(position, glm::vec3(0));

    Step();
    Step();

    EXPECT_EQ(follow->Target(), nullptr);
    EXPECT_EQ(Pose().Position(), position);
    EXPECT_EQ(Pose().Rotation(), rotation);
}

TEST_F(CameraFollowTest, UnknownViewKindLeavesTheCameraAlone) {
    follow->SetTarget(MakePoint(7));
    // A gain of 1 would put the camera on its goal in this single step, so even one chase of the
    // unknown kind would show.
    follow->SetSpeed(50.0f, 50.0f);

    Step();

    EXPECT_EQ(Pose().Position(), glm::vec3(0));
    EXPECT_EQ(Pose().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(CameraFollowTest, NewTargetIsChasedFromTheCurrentPose) {
    follow->SetSpeed(25.0f, 0.0f);
    follow->SetTarget(MakePoint(static_cast<int>(View::Global)));
    Step();
    const glm::vec3 halfway = (kPointPosition + kOffset) * 0.5f;
    ExpectNear(Pose().Position(), halfway);

    const glm::vec3 other{-20, 0, 0};
    follow->SetTarget(MakePoint(static_cast<int>(View::TopDownGlobal), other));
    Step();

    // Numbers: from (5, 1, 0.5) towards (-20, 2, -4), half the way is (-7.5, 1.5, -1.75). A
    // follower that restarted from anywhere but its current pose would end elsewhere.
    ExpectNear(Pose().Position(), halfway + (other + kOffset - halfway) * 0.5f);
}

}  // namespace
}  // namespace camera_test
