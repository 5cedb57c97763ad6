/*
 * Drives animators over the small test graph by setting parameters or calling Play, steps the
 * world in frames of 1/8 s and reads back the state and its normalized time. Table cases add an
 * animator of their own to the fixture's world, so one case's parameters cannot reach the next,
 * although earlier animators go on being stepped. Expected times follow from the clip lengths and
 * state speeds in the graph. Within a frame a transition is taken first and the new state then
 * advances, which is why a state just entered already shows one frame of progress.
 */
#include <functional>
#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Cloner.h"

using namespace engine;

namespace anim_test {
namespace {

using AnimatorTest = AnimatorFixture;

/// Collects warnings while it lives, keeping them off the test output.
struct Warnings {
    Warnings() {
        // Only the echo is turned down; the callback still receives the warnings, which is what
        // lets a test count them.
        Log::SetMinimumEchoLevel(LogLevel::Exception);
        // The callback holds `this`, so the object must stay where it was built, and the
        // destructor has to remove the callback before `messages` goes away.
        id = Log::AddCallback([this](LogLevel level, std::string_view message) {
            // The text is copied into a string, because the view need not stay valid after the
            // callback returns.
            if (level == LogLevel::Warning) messages.emplace_back(message);
        });
    }
    ~Warnings() {
        Log::RemoveCallback(id);
        Log::SetMinimumEchoLevel(LogLevel::Info);
    }
    std::vector<std::string> messages;
    int id;
};

// Runs one frame after each action, so a case with two actions spans two frames. Setting Go and
// then clearing it goes Idle to Walk in the first frame and back to Idle in the second.
TEST_F(AnimatorTest, TransitionsFollowTheParameters) {
    using Action = std::function<void(Animator&)>;
    // Fills a frame in which no parameter changes.
    const Action nothing = [](Animator&) {};
    struct Case {
        const char* what;
        std::vector<Action> beforeEachFrame;
        const char* expected;
    };
    // Idle at Level 0.5 shows that Greater is strict: the threshold is 0.5 too, so High is not
    // entered, while 0.75 enters it.
    const Case cases[] = {
        {"a bool leaves Idle", {[](Animator& a) { a.SetBool("Go", true); }}, "Walk"},
        {"and the bool cleared comes back",
         {[](Animator& a) { a.SetBool("Go", true); }, [](Animator& a) { a.SetBool("Go", false); }},
         "Idle"},
        {"an int equal to the threshold", {[](Animator& a) { a.SetInteger("Pick", 2); }}, "Two"},
        {"an int of another value", {[](Animator& a) { a.SetInteger("Pick", 1); }}, "Idle"},
        {"an int no longer equal",
         {[](Animator& a) { a.SetInteger("Pick", 2); }, [](Animator& a) { a.SetInteger("Pick", 3); }},
         "Idle"},
        {"a float above the threshold", {[](Animator& a) { a.SetFloat("Level", 0.75f); }}, "High"},
        {"a float at the threshold is not above it",
         {[](Animator& a) { a.SetFloat("Level", 0.5f); }},
         "Idle"},
        {"a float fallen below",
         {[](Animator& a) { a.SetFloat("Level", 0.75f); }, [](Animator& a) { a.SetFloat("Level", 0.25f); }},
         "Idle"},
        {"a trigger from a state reached by a bool",
         {[](Animator& a) { a.SetBool("Go", true); }, [](Animator& a) { a.SetTrigger("Hit"); }},
         "Strike"},
        {"a trigger from a state reached by an int",
         {[](Animator& a) { a.SetInteger("Pick", 2); }, [](Animator& a) { a.SetTrigger("Hit"); }},
         "Strike"},
        {"any-state transitions come first",
         {[](Animator& a) {
             // Go alone would lead to Walk. Ending in Strike shows that the any-state transition
             // is looked at before Idle's own.
             a.SetBool("Go", true);
             a.SetTrigger("Hit");
         }},
         "Strike"},
        {"a reset trigger does nothing",
         {[](Animator& a) {
             // Both calls come before the frame, so the graph never sees the trigger set.
             a.SetTrigger("Hit");
             a.ResetTrigger("Hit");
         }},
         "Idle"},
        {"a bool set through SetTrigger", {[](Animator& a) { a.SetTrigger("Go"); }}, "Walk"},
        {"a trigger set through SetBool", {[](Animator& a) { a.SetBool("Hit", true); }}, "Strike"},
        {"the first listed transition wins",
         {[](Animator& a) {
             // Both conditions hold, 0.75 being above 0.5. Level is set first, yet Walk wins, so
             // the order in the graph counts and not the order of the calls.
             a.SetFloat("Level", 0.75f);
             a.SetBool("Go", true);
         }},
         "Walk"},
        {"states stay without a reason to leave", {nothing, nothing}, "Idle"},
    };
    for (const Case& c : cases) {
        Animator* a = AddAnimator(*GameObject::Create(c.what));
        for (const Action& act : c.beforeEachFrame) {
            act(*a);
            Frames(1);
        }
        EXPECT_EQ(a->GetCurrentStateInfo(0).ShortName(), c.expected) << c.what;
    }
}

// Follows one trigger through use, waiting and second use. Strike takes four frames of a quarter
// each, and its exit time of 1 is acted on in the frame after it is reached, so it is left in the
// fifth.
TEST_F(AnimatorTest, ATriggerIsUsedOnceAndAStateLeavesAtItsExitTime) {
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(State(), "Strike");
    EXPECT_FALSE(animator->GetBool("Hit")) << "the transition used the trigger up";
    EXPECT_EQ(Time(), 0.25f) << "Strike lasts 0.5 s, so one 1/8 s frame is a quarter";

    // Set again while Strike plays: the any-state transition may not restart Strike, so it waits.
    animator->SetTrigger("Hit");
    // 0.25 plus three quarters makes exactly 1, the exit time, but Strike is still the current
    // state until the next frame checks it.
    Frames(3);
    EXPECT_EQ(State(), "Strike");
    EXPECT_EQ(Time(), 1.0f);
    // One transition is taken in this frame: Strike goes to Idle, and the waiting trigger has its
    // turn a frame later.
    Frames(1);
    EXPECT_EQ(State(), "Idle") << "the exit time was reached";
    Frames(1);
    EXPECT_EQ(State(), "Strike") << "the waiting trigger fires once Strike is left";
    // The frame that entered Strike again counts as its first, so three more bring it to its end.
    Frames(3);
    EXPECT_EQ(State(), "Strike");
    Frames(1);
    EXPECT_EQ(State(), "Idle");
    Frames(8);
    EXPECT_EQ(State(), "Idle") << "no trigger is left";
}

TEST_F(AnimatorTest, PlayFindsStatesByFullOrShortName) {
    struct Case {
        const char* name;
        int layer;
        float time;
        int expectedLayer;
        const char* expectedFullName;
        float expectedTime;
    };
    // Layer -1 searches the layers from the first, so a bare "Idle" finds Base, while "Wave" is
    // found in Upper. A looping state keeps whole passes in its time (2.25 stays 2.25); one that
    // does not loop is held between 0 and 1, so 3 becomes 1 and -1 becomes 0.
    const Case cases[] = {
        {"Base.Walk", -1, 0.25f, 0, "Base.Walk", 0.25f}, {"Walk", -1, 0.5f, 0, "Base.Walk", 0.5f},
        {"Idle", -1, 0.5f, 0, "Base.Idle", 0.5f},        {"Upper.Idle", -1, 0.5f, 1, "Upper.Idle", 0.5f},
        {"Idle", 1, 0.75f, 1, "Upper.Idle", 0.75f},      {"Wave", -1, 2.25f, 1, "Upper.Wave", 2.25f},
        {"Hold", 0, 3.0f, 0, "Base.Hold", 1.0f},         {"Base.Strike", 0, -1.0f, 0, "Base.Strike", 0.0f},
    };
    for (const Case& c : cases) {
        Animator* a = AddAnimator(*GameObject::Create(c.name));
        // No frame is run afterwards, so the new state and time must show at once.
        a->Play(c.name, c.layer, c.time);
        const AnimatorStateInfo info = a->GetCurrentStateInfo(c.expectedLayer);
        EXPECT_EQ(info.FullName(), c.expectedFullName) << c.name;
        EXPECT_EQ(info.NormalizedTime(), c.expectedTime) << c.name;
        // With two layers this gives the one not played, which must still be in its default state.
        const int other = 1 - c.expectedLayer;
        EXPECT_EQ(a->GetCurrentStateInfo(other).FullName(), other == 0 ? "Base.Idle" : "Upper.Rest")
            << c.name;
    }

    // Created after the table, so the count below covers just the lookups that fail.
    Warnings warnings;
    // Starts from a time other than the 0.75 asked for below, so a failed Play that still moved
    // the time would be noticed.
    animator->Play("Walk", 0, 0.5f);
    // Wave exists but not in Base, Nope exists nowhere, Walk is not in Upper, and there is no
    // layer 2. Each attempt gives one warning.
    const std::pair<const char*, int> unknown[] = {{"Base.Wave", -1}, {"Nope", -1}, {"Walk", 1}, {"Walk", 2}};
    for (const auto& [name, layer] : unknown) animator->Play(name, layer, 0.75f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).FullName(), "Base.Walk");
    EXPECT_EQ(Time(), 0.5f);
    EXPECT_EQ(animator->GetCurrentStateInfo(1).FullName(), "Upper.Rest");
    EXPECT_EQ(warnings.messages.size(), 4u);
}

TEST_F(AnimatorTest, StateInfoAnswersForNameTagAndLength) {
    animator->Play("Strike");
    const AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("Base.Strike"));
    EXPECT_TRUE(info.IsName("Strike"));
    EXPECT_FALSE(info.IsName("Upper.Strike"));
    EXPECT_TRUE(info.IsTag("Attack"));
    EXPECT_FALSE(info.IsTag("Pose"));
    EXPECT_EQ(info.Length(), 0.5f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).Length(), 0.5f);
    // Length includes the state's speed: 1 s / 2 = 0.5 s.
    animator->Play("Walk");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).Length(), 0.5f) << "a 1 s clip played at speed 2";

    // The graph has layers 0 and 1. Asking for another yields an empty info that matches no name
    // or tag, not even an empty one.
    const AnimatorStateInfo none = animator->GetCurrentStateInfo(2);
    EXPECT_EQ(none.FullName(), "");
    EXPECT_FALSE(none.IsName(""));
    EXPECT_FALSE(none.IsTag(""));
}

TEST_F(AnimatorTest, NormalizedTimeMovesWithTheSpeedsAndLoopsOrHolds) {
    struct Case {
        const char* state;
        float speed;
        float timeScale;
        int frames;
        float expected;
    };
    const Case cases[] = {
        {"Idle", 1.0f, 1.0f, 4, 0.5f},   // 1 s clip, half a second
        {"Idle", 3.0f, 1.0f, 4, 1.5f},   // one pass done, half of the next
        {"Walk", 1.0f, 1.0f, 4, 1.0f},   // the state's own speed 2
        {"Walk", 0.5f, 1.0f, 4, 0.5f},   // both factors
        {"Idle", 1.0f, 0.5f, 4, 0.25f},  // game time runs at half speed
        {"Hold", 1.0f, 1.0f, 2, 0.5f},   // 0.5 s clip that does not loop
        {"Hold", 1.0f, 1.0f, 9, 1.0f},   // ... stays at its end
        {"Idle", 0.0f, 1.0f, 4, 0.0f},  {"Idle", -1.0f, 1.0f, 4, 0.0f}, {"Idle", 1.0f, 0.0f, 4, 0.0f},
    };
    for (const Case& c : cases) {
        Animator* a = AddAnimator(*GameObject::Create(c.state));
        a->SetBool("Go", std::string(c.state) == "Walk");  // Walk returns to Idle without it
        a->Play(c.state);
        a->SetSpeed(c.speed);
        // The time scale is static and not tied to one animator, so each case sets its own before
        // stepping.
        engine::Time::SetTimeScale(c.timeScale);
        Frames(c.frames);
        EXPECT_EQ(a->GetCurrentStateInfo(0).ShortName(), c.state);
        EXPECT_EQ(a->GetCurrentStateInfo(0).NormalizedTime(), c.expected)
            << c.state << " speed " << c.speed << " time scale " << c.timeScale;
    }
}

TEST_F(AnimatorTest, ACopyContinuesWhereTheOriginalStands) {
    animator->SetBool("Go", true);
    Frames(3);  // Walk from the first frame on: 3/8 s at speed 2 of a 1 s clip
    // Pick 3 and Level 0.4 differ from the defaults, so a copy that fell back to them would show,
    // yet neither meets a condition that leaves Walk.
    animator->SetInteger("Pick", 3);
    animator->SetFloat("Level", 0.4f);
    animator->SetSpeed(0.5f);
    // Moves the Upper layer alone; Base stays in Walk.
    animator->Play("Upper.Wave", -1, 1.25f);
    // Set after the last frame, so it is still waiting when the copy is made.
    animator->SetTrigger("Hit");

    Animator* copy = Instantiate(*animator);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, animator);
    EXPECT_EQ(copy->Controller(), animator->Controller()) << "the same controller asset";
    EXPECT_EQ(copy->Speed(), 0.5f);
    for (int layer = 0; layer < 2; ++layer) {
        EXPECT_EQ(copy->GetCurrentStateInfo(layer).FullName(),
                  animator->GetCurrentStateInfo(layer).FullName());
        EXPECT_EQ(copy->GetCurrentStateInfo(layer).NormalizedTime(),
                  animator->GetCurrentStateInfo(layer).NormalizedTime());
    }
    EXPECT_EQ(copy->GetCurrentStateInfo(0).FullName(), "Base.Walk");
    EXPECT_EQ(copy->GetCurrentStateInfo(0).NormalizedTime(), 0.75f);
    EXPECT_TRUE(copy->GetBool("Go"));
    EXPECT_EQ(copy->GetInteger("Pick"), 3);
    EXPECT_EQ(copy->GetFloat("Level"), 0.4f);
    EXPECT_TRUE(copy->GetBool("Hit")) << "a trigger still waiting is copied too";

    // Both use their own waiting trigger in the first frame and enter Strike. At speed 0.5 two
    // frames are 0.125 s of a 0.5 s clip, so both stand at 0.25.
    Frames(2);
    for (int layer = 0; layer < 2; ++layer) {
        EXPECT_EQ(copy->GetCurrentStateInfo(layer).FullName(),
                  animator->GetCurrentStateInfo(layer).FullName());
        EXPECT_EQ(copy->GetCurrentStateInfo(layer).NormalizedTime(),
                  animator->GetCurrentStateInfo(layer).NormalizedTime());
    }
    EXPECT_EQ(copy->GetCurrentStateInfo(0).FullName(), "Base.Strike");

    copy->SetInteger("Pick", 9);
    EXPECT_EQ(animator->GetInteger("Pick"), 3) << "the two run apart from then on";
}

}  // namespace
}  // namespace anim_test
