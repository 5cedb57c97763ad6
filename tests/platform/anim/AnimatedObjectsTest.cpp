/*
 * Checks that an Animator can move plain objects found by name, using clips and controllers
 * written as JSON into a temporary project. The fixture's constructor writes the files; each test
 * then calls Play to build a tree, advances it by whole frames and compares the local transforms
 * with values worked out from the keys. Four frames make half of the one-second clip, so a frame
 * is 0.125 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "AnimatorFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/scene/Cloner.h"

using namespace engine;

namespace {

// Objects animated by name, without a skeleton: "Pulse" (1 s, loops) grows "Ring" from 1 to 3 in x
// and y, lifts "Knob" (a grandchild) by 10 and turns the animator's own object ("."), by 90 degrees
// about y; the trigger "Stop" leads to "Stopped", which has no clip. "Broken" names an object that
// is not there beside one that is.
struct AnimatedObjectsTest : ::testing::Test {
    // Declared before `world`, so the files are still there while the world is being destroyed.
    testing_support::TestAssets files;
    World world;
    GameObject* hint = nullptr;
    Transform* ring = nullptr;
    Transform* knob = nullptr;
    Animator* animator = nullptr;

    AnimatedObjectsTest() {
        files.Write("resources/Hint/Pulse.json", R"({"type": "AnimationClip", "fields": {
            "_length": 1, "_generic": true,
            "_scales": [{"bone": "Ring", "keys": [[0, 1, 1, 1], [1, 3, 3, 1]]}],
            "_positions": [{"bone": "Knob", "keys": [[0, 0, 0, 0], [1, 0, 10, 0]]}],
            "_rotations": [{"bone": ".", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]}})");
        // "Rign" is misspelt on purpose and must stay so: it is the name that finds no object,
        // while "Ring" beside it has to keep moving.
        files.Write("resources/Hint/Broken.json", R"({"type": "AnimationClip", "fields": {
            "_length": 1, "_generic": true,
            "_scales": [{"bone": "Rign", "keys": [[0, 1, 1, 1]]}, {"bone": "Ring", "keys": [[0, 1, 1, 1], [1, 3, 3, 1]]}]}})");
        // The two graphs differ only in their clip. In both, the looping state is called "Pulse",
        // even where it plays "Broken".
        for (const char* clip : {"Pulse", "Broken"})
            files.Write(std::string("resources/Hint/") + clip + "Graph.json",
                        std::string(R"({"type": "AnimatorController", "fields": {
                "_parameters": [{"name": "Stop", "type": "Trigger"}],
                "_layers": [{"name": "Base", "states": [
                    {"name": "Pulse", "clip": {"asset": "Hint/)") +
                            clip + R"("}, "loop": true}, {"name": "Stopped"}],
                  "transitions": [{"from": "Pulse", "to": "Stopped",
                                   "conditions": [{"parameter": "Stop", "mode": "If"}]}]}]}})");
    }

    /// A fresh "Hint" tree, animated by the graph of that clip.
    void Play(const char* graph) {
        // Each call builds another tree and points the members at it. An earlier tree is not
        // removed, so after a second Play the members mean the newest one.
        hint = GameObject::Create("Hint");
        // This position and the ring's below are not zero, so a clip that wrongly reset a position
        // it has no keys for would be noticed.
        hint->GetTransform().SetLocalPosition({5, 0, 0});
        ring = &GameObject::Create("Ring", &hint->GetTransform())->GetTransform();
        ring->SetLocalPosition({1, 2, 0});
        GameObject* base = GameObject::Create("Base", &hint->GetTransform());
        knob = &GameObject::Create("Knob", &base->GetTransform())->GetTransform();
        animator = hint->AddComponent<Animator>();
        animator->SetController(Assets::Load<AnimatorController>(std::string("Hint/") + graph + "Graph"));
    }
    void Frames(int count) { world.Step(count, anim_test::kFrame); }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

float DegreesAboutY(const Transform& t) {
    return Transform::ToEuler(t.LocalRotation()).y;
}

TEST_F(AnimatedObjectsTest, AGenericClipMovesScalesAndTurnsTheObjectsItNamesAndTheyRestWhenItEnds) {
    Play("Pulse");
    Frames(4);  // half a pass
    // Half way from 1 to 3 is 2 in x and y; z has the key value 1 at both ends.
    ExpectNear(ring->LocalScale(), {2, 2, 1}, "the ring, half grown");
    ExpectNear(ring->LocalPosition(), {1, 2, 0}, "the ring's unkeyed position");
    ExpectNear(knob->LocalPosition(), {0, 5, 0}, "the knob, half way up");
    EXPECT_NEAR(DegreesAboutY(hint->GetTransform()), 45.0f, 0.01f) << "the animator's own object";
    ExpectNear(hint->GetTransform().LocalPosition(), {5, 0, 0}, "the own object's unkeyed position");

    animator->SetTrigger("Stop");
    // One frame is enough to arrive in "Stopped", which has no clip, so the objects must go back
    // to the pose they had before the animation and not stay where the clip left them.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).ShortName(), "Stopped");
    ExpectNear(ring->LocalScale(), {1, 1, 1}, "the ring at rest");
    ExpectNear(knob->LocalPosition(), {0, 0, 0}, "the knob at rest");
    EXPECT_NEAR(DegreesAboutY(hint->GetTransform()), 0.0f, 0.01f);
}

TEST_F(AnimatedObjectsTest, ACopyMadeMidPoseMovesItsOwnObjectsAndKeepsTheOriginalsRestPose) {
    Play("Pulse");
    Frames(4);
    // The copy is taken while the ring's scale is 2. If the copy took that for its rest pose, its
    // ring would stay at 2 after stopping instead of returning to 1.
    GameObject* copy = Instantiate(*hint);
    copy->GetComponent<Animator>()->SetTrigger("Stop");
    Frames(1);
    ExpectNear(copy->GetTransform().Find("Ring")->LocalScale(), {1, 1, 1},
               "the copy's ring at the rest scale");
    // The trigger was set on the copy alone, so the original has played five frames: 1 + 2 * 0.625
    // = 2.25.
    ExpectNear(ring->LocalScale(), {2.25f, 2.25f, 1}, "the original's ring, still pulsing");
}

TEST_F(AnimatedObjectsTest, ANameThatFindsNoObjectIsReportedOnceAndTheOthersStillMove) {
    std::vector<std::string> errors;
    // Keeps the expected error out of the test's output; the callback still receives it. The level
    // is set back to Info below.
    Log::SetMinimumEchoLevel(LogLevel::Exception);
    const int id = Log::AddCallback([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    Play("Broken");
    Frames(4);
    // Removed before the first ASSERT, which could leave the function early: the callback holds a
    // reference to the local `errors`.
    Log::RemoveCallback(id);
    Log::SetMinimumEchoLevel(LogLevel::Info);

    // Four frames have been played, so a report made on every frame would give four errors here.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the clip 'Broken' moves an object named 'Rign'"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("Hint"), std::string::npos) << "names the animator's object: " << errors[0];
    ExpectNear(ring->LocalScale(), {2, 2, 1}, "the ring, half grown");
}

TEST_F(AnimatedObjectsTest, AnAnimatorThatRestartsOnActivationStartsAfreshAtEachShowing) {
    struct Case {
        bool restart;
        const char* state;  // after the object was hidden and shown again
    };
    // Without the restart the animator is still in "Stopped" after being shown again; with it, it
    // is back in its first state.
    const Case cases[] = {{false, "Stopped"}, {true, "Pulse"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restart ? "restarts" : "keeps its state");
        // A new tree for each case, so the second one does not begin with the state or the waiting
        // trigger of the first.
        Play("Pulse");
        animator->SetRestartOnActivation(c.restart);
        Frames(2);
        animator->SetTrigger("Stop");
        Frames(1);
        animator->SetTrigger("Stop");  // waits: no transition leaves Stopped on it
        hint->SetActive(false);
        Frames(2);
        hint->SetActive(true);
        // A single frame also tests the waiting trigger: had it survived the restart, it would
        // lead from "Pulse" to "Stopped" at once and the state check would fail.
        Frames(1);
        EXPECT_EQ(animator->GetCurrentStateInfo(0).ShortName(), c.state);
        if (c.restart) {
            // The clip lasts 1 s, so one frame's seconds and its normalized time are the same
            // number.
            EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).NormalizedTime(), anim_test::kFrame)
                << "from the start, and the trigger set before hiding is gone";
            // One frame into the pulse: 1 + 2 * 0.125 = 1.25.
            ExpectNear(ring->LocalScale(), {1.25f, 1.25f, 1}, "the ring pulses again");
        }
    }
}

}  // namespace
