/*
 * Drives the hero's drawing by raising touch events on the window's two areas and checks the
 * resulting path, the active state and the preview hero. A gesture starts with a touch down
 * followed by a world step, which lets the state machine enter PathDraw; moves then add points at
 * once, and the release is followed by another step in which the run may start. Screen positions
 * come from projecting world points through the scene's camera, so the expected points can be
 * written in world coordinates.
 */
#include <cstddef>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "HeroPathScene.h"
#include "game/hero/PathDrawStateInPrimaryFlow.h"
#include "game/humanoids/InkContainer.h"
#include "game/ui/UITouchArea.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"

namespace hero_path_test {
namespace {

using PathDrawTest = HeroPathFixture;
using StateMachines::Humanoids::Character::State::PathDraw::PathDrawStateInPrimaryFlow;

enum class Do { DownScreen, DownRange, MoveScreen, MoveRange, Up, DrainInk };
// One step of a scripted gesture. The position matters to moves and to the release; a touch down
// is raised at A whatever it says, and draining the ink ignores it.
struct Act {
    Do what;
    glm::vec3 at{0.0f};
};

// Floor points, and the top of the wall.
const glm::vec3 A{1, 0, 1};
const glm::vec3 B{2, 0, 2};
const glm::vec3 C{-1, 0, 2};
// The wall box is centred at y = 0.5 and is 1 high, which puts its top at y = 1.
const glm::vec3 W{0, 1, 4};

TEST_F(PathDrawTest, AGestureDrawsOnFloorsOnlyFromTheStartAreaAndRunsOnlyALongEnoughKeptPath) {
    struct Case {
        const char* name;
        std::vector<Act> acts;
        std::size_t pointsAtRelease;  // in the hero's path just after the finger is lifted
        int resets;                   // ResetDraw raised
        bool runs;                    // the hero is in its follow state a frame after the release
    };
    // The counts include the hero's own position, which opens the path, and the point of the
    // release. In the second case that makes 5: the standing point, A, A again, B and C. With the
    // gauge drained after A, neither B nor C is added, which leaves 2. A path too short to run
    // reads 0 with no reset raised, whereas a wall raises one.
    const Case cases[] = {
        {"a finger down outside the start area never draws",
         {{Do::DownScreen}, {Do::MoveScreen, A}, {Do::MoveRange, B}, {Do::Up, C}},
         0,
         0,
         false},
        {"every accepted move adds its point, repeats included",
         {{Do::DownRange}, {Do::MoveScreen, A}, {Do::MoveRange, A}, {Do::MoveScreen, B}, {Do::Up, C}},
         5,
         0,
         true},
        {"a wall wipes the path and later moves add nothing",
         {{Do::DownRange},
          {Do::MoveScreen, A},
          {Do::MoveScreen, W},
          {Do::MoveScreen, B},
          {Do::MoveScreen, C},
          {Do::Up, A}},
         0,
         1,
         false},
        {"a release over a wall wipes a long path",
         {{Do::DownRange}, {Do::MoveScreen, A}, {Do::MoveScreen, B}, {Do::Up, W}},
         0,
         1,
         false},
        {"a release without a move is too short to run", {{Do::DownRange}, {Do::Up, A}}, 0, 0, false},
        {"an empty gauge takes no more points and the path drawn stays",
         {{Do::DownRange}, {Do::MoveScreen, A}, {Do::DrainInk}, {Do::MoveScreen, B}, {Do::Up, C}},
         2,
         0,
         true},
        {"an empty gauge from the start leaves too short a path",
         {{Do::DownRange}, {Do::DrainInk}, {Do::MoveScreen, A}, {Do::Up, B}},
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the hero, path and ink of one gesture from leaking into
        // the next. Load fills whichever world is current, so this must be constructed before it.
        engine::World caseWorld;
        Load();
        CharacterPrefab& hero = Hero();
        hero.StateMachine()->EnableStateMachine();
        int resets = 0;
        // The event belongs to the class and not to this world's hero, so the subscription would
        // outlive the case, along with its reference to the local counter, if it were not removed
        // below.
        const engine::SubscriptionId id = PathDrawStateInPrimaryFlow::ResetDraw.Subscribe([&] { ++resets; });
        std::size_t pointsAtRelease = 0;
        for (const Act& act : c.acts) {
            switch (act.what) {
            case Do::DownScreen:
            case Do::DownRange:
                (act.what == Do::DownRange ? Range() : Screen()).TouchDown.Raise(At(A));
                // The state changes during the step, so the check after it and the moves that
                // follow depend on it.
                caseWorld.Step();
                EXPECT_EQ(Current(hero, "PathDraw"), act.what == Do::DownRange);
                break;
            case Do::MoveScreen:
                Screen().Touch.Raise(At(act.at));
                break;
            case Do::MoveRange:
                Range().Touch.Raise(At(act.at));
                break;
            case Do::DrainInk:
                hero.Body()->InkContainer()->SetInk(0.0f);
                break;
            case Do::Up:
                Range().TouchUp.Raise(At(act.at));
                // Read before the step, because the follow state drops repeated points when a run
                // starts: the case with A twice would no longer show 5.
                pointsAtRelease = Path().Points().size();
                caseWorld.Step();
                break;
            }
        }
        PathDrawStateInPrimaryFlow::ResetDraw.Unsubscribe(id);

        EXPECT_EQ(pointsAtRelease, c.pointsAtRelease);
        EXPECT_EQ(resets, c.resets);
        EXPECT_EQ(Current(hero, "PathFollow"), c.runs);
        EXPECT_EQ(hero.Body()->Animator()->GetBool("Run"), c.runs);
    }
}

TEST_F(PathDrawTest, DrawnPointsAreWhereTheFingerTouchesTheFloorAfterTheHerosOwnPosition) {
    Load();
    CharacterPrefab& hero = Hero();
    hero.StateMachine()->EnableStateMachine();
    // Taken before the gesture, as the first point of the path is compared with it.
    const glm::vec3 standing = hero.Body()->GetTransform().Position();
    Range().TouchDown.Raise(At(A));
    world.Step();
    // The finger went down in the start area, yet moves reported by the whole-screen area draw as
    // well.
    Screen().Touch.Raise(At(A));
    Screen().Touch.Raise(At(C));

    const std::vector<glm::vec3>& points = Path().Points();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_LT(glm::distance(points[0], standing), 1e-4f);
    // The tolerance is wider than for the standing point because this one has gone from world to
    // screen and back to the floor.
    EXPECT_LT(glm::distance(points[1], A), 1e-3f);
    EXPECT_LT(glm::distance(points[2], C), 1e-3f);
}

TEST_F(PathDrawTest, ThePreviewHeroJumpsToTheTouchedFloorFacingItAndRunsWithoutDrawing) {
    Load();
    CharacterPrefab& hero = Hero();
    hero.StateMachine()->EnableStateMachine();
    Range().TouchDown.Raise(At(A));
    world.Step();
    // A preview step long enough for the running hero to turn all the way (speed 5 × 0.2 = 1).
    PhysicalEnvironment::SetSecodaryFlow({10.0f, 0.2f});
    PhysicalEnvironment::SetPrimaryFlow({0.5f, 0.01f});
    engine::GameObject* copyObject = Named("Hero(Shadow)");
    ASSERT_NE(copyObject, nullptr);
    CharacterPrefab& preview = *copyObject->GetComponent<CharacterPrefab>();
    ASSERT_EQ(preview.PhysicalFlow(), PhysicalEnvironment::PhysicalFlow::Secondary);
    ASSERT_TRUE(Current(preview, "PathDraw"));
    // Kept from before the move, since the expected facing runs from here to the touched point and
    // the body is about to jump there.
    const glm::vec3 from = preview.Body()->Rigidbody()->Position();

    const glm::vec3 touched{3, 0, 2};
    Screen().Touch.Raise(At(touched));
    world.Step(2);

    const engine::Rigidbody& body = *preview.Body()->Rigidbody();
    EXPECT_NEAR(body.Position().x, touched.x, 1e-3f);
    EXPECT_NEAR(body.Position().z, touched.z, 1e-3f);
    const glm::vec3 facing = body.Rotation() * glm::vec3(0, 0, 1);
    // Height is left out so that only the heading counts. From the origin to (3, 0, 2) it would be
    // about (0.83, 0, 0.55); a dot product above 0.9999 allows less than one degree of error.
    const glm::vec3 wanted = glm::normalize(glm::vec3(touched.x - from.x, 0, touched.z - from.z));
    EXPECT_GT(glm::dot(facing, wanted), 0.9999f);
    EXPECT_TRUE(preview.Body()->Animator()->GetBool("Run"));
    EXPECT_TRUE(preview.PointContainer()->Points().empty());
    // The two points are the hero's standing position and the touched one.
    EXPECT_EQ(Path().Points().size(), 2u) << "only the real hero draws";
}

}  // namespace
}  // namespace hero_path_test
