/*
 * Checks that clip events reach the handlers registered for the components on the animator's
 * object, once per crossing and in order. Handlers are registered by class and event name while
 * the program starts; the fixture then adds a probe that writes each call into a list, and the
 * tests advance the world and compare that list. Speeds and frame lengths are chosen so that times
 * come out as exact binary fractions and can be compared without a tolerance.
 */
#include <sstream>
#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "platform/anim/AnimationEvents.h"

using namespace engine;

namespace {

/// Writes down every clip event it answers, with the argument it got.
class AnimEventProbe : public Component {
    INK_OBJECT(AnimEventProbe, Component)

public:
    std::vector<std::string> heard;

    void Begin() { heard.push_back("Begin"); }
    void Middle(float value) {
        // A stream writes 2.5 as "2.5", where std::to_string would give "2.500000" and miss the
        // expected text.
        std::ostringstream text;
        text << "Middle " << value;
        heard.push_back(text.str());
    }
    void Say(const std::string& text) { heard.push_back("Say " + text); }
    void End(int value) { heard.push_back("End " + std::to_string(value)); }
    void Tick() { heard.push_back("Tick"); }
};

/// Answers "Begin" its own way and the other events as its base does.
class AnimEventLoudProbe : public AnimEventProbe {
    INK_OBJECT(AnimEventLoudProbe, AnimEventProbe)

public:
    // Has another name than the event it answers: the registration below ties it to "Begin" for
    // this class.
    void LoudBegin() { heard.push_back("BEGIN"); }
};

}  // namespace

INK_REGISTER(AnimEventProbe)
INK_REGISTER(AnimEventLoudProbe)

namespace {

// The chain stops at the first registration that returns false and leaves the rest undone, so the
// first test asserts this value before relying on any handler.
const bool registered =
    AnimationEvents::Register<AnimEventProbe>("Begin", &AnimEventProbe::Begin) &&
    AnimationEvents::Register<AnimEventProbe>("Middle", &AnimEventProbe::Middle) &&
    AnimationEvents::Register<AnimEventProbe>("Say", &AnimEventProbe::Say) &&
    AnimationEvents::Register<AnimEventProbe>("End", &AnimEventProbe::End) &&
    AnimationEvents::Register<AnimEventProbe>("Tick", &AnimEventProbe::Tick) &&
    AnimationEvents::Register<AnimEventLoudProbe>("Begin", &AnimEventLoudProbe::LoudBegin);

struct AnimationEventsTest : anim_test::AnimatorFixture {
    // The base fixture is built before this initializer runs, so `object` is already there to take
    // the component.
    AnimEventProbe* probe = object->AddComponent<AnimEventProbe>();
};

using Heard = std::vector<std::string>;

TEST_F(AnimationEventsTest, EachEventCrossedIsCalledOnceWithItsArgument) {
    ASSERT_TRUE(registered);
    auto* loud = object->AddComponent<AnimEventLoudProbe>();
    auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<AnimEventProbe>();
    animator->Play("Hold");  // 0.5 s: a quarter of the clip per frame
    const Heard expected[] = {
        {"Begin"},  // an event at the start is due on the first advance
        {"Begin", "Middle 2.5"},
        {"Begin", "Middle 2.5", "Say hi"},
        {"Begin", "Middle 2.5", "Say hi", "End 7"},  // the very end, reached by the clamp
        {"Begin", "Middle 2.5", "Say hi", "End 7"},
        {"Begin", "Middle 2.5", "Say hi", "End 7"},
    };
    // The list is never cleared, so each row holds all that was heard so far. The last two rows
    // repeat the fourth to show that a finished clip does not call its end event again.
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        Frames(1);
        EXPECT_EQ(probe->heard, expected[frame]) << "after frame " << frame + 1;
    }
    EXPECT_EQ(loud->heard, (Heard{"BEGIN", "Middle 2.5", "Say hi", "End 7"}))
        << "the most derived class's handler, the base's for the rest";
    EXPECT_TRUE(elsewhere->heard.empty()) << "only the animator's own object hears its events";
}

TEST_F(AnimationEventsTest, AStateEnteredByATransitionCallsItsFirstEventsInThatFrame) {
    animator->SetTrigger("Hit");
    Frames(1);
    // An event at time 0 belongs to the frame that enters the state, not to the one after it.
    EXPECT_EQ(probe->heard, (Heard{"Begin"}));
}

TEST_F(AnimationEventsTest, ALoopingStateCallsItsEventOncePerPassEvenWithinOneFrame) {
    animator->SetSpeed(10.0f);  // 1 s clip: 2.5 passes in a quarter second
    // 0.25 s at speed 10 is 2.5 s of clip. The event at 2.5 lies exactly on the edge between the
    // two frames: it counts in the first and must not be called again in the second.
    world.Frame(0.25f);
    EXPECT_EQ(probe->heard.size(), 3u) << "at 0.5, 1.5 and 2.5";
    world.Frame(0.25f);
    EXPECT_EQ(probe->heard.size(), 5u) << "then at 3.5 and 4.5";
    // Normalized time goes on counting passes and is not wrapped back into 0 to 1.
    EXPECT_EQ(Time(), 5.0f);
}

TEST_F(AnimationEventsTest, AStoppedAnimatorNeitherMovesNorCalls) {
    struct Case {
        const char* what;
        void (*stop)(Animator&, bool stopped);
    };
    const Case cases[] = {
        {"component disabled", [](Animator& a, bool stopped) { a.SetEnabled(!stopped); }},
        {"object deactivated", [](Animator& a, bool stopped) { a.GetGameObject().SetActive(!stopped); }},
        {"speed 0", [](Animator& a, bool stopped) { a.SetSpeed(stopped ? 0.0f : 1.0f); }},
    };
    for (const Case& c : cases) {
        // The animator and probe are shared by the cases, so the list is emptied and the state
        // played from its start each time.
        probe->heard.clear();
        animator->Play("Hold");
        c.stop(*animator, true);
        Frames(4);
        EXPECT_EQ(Time(), 0.0f) << c.what;
        EXPECT_TRUE(probe->heard.empty()) << c.what << ": not even the event at the very start";
        c.stop(*animator, false);
        // Two frames are 0.25 s of a 0.5 s clip, so the time is 0.5. "Begin" is heard only now,
        // which shows that the stop delayed the event and did not lose it.
        Frames(2);
        EXPECT_EQ(Time(), 0.5f) << c.what << ": it goes on where it stood";
        EXPECT_EQ(probe->heard, (Heard{"Begin", "Middle 2.5"})) << c.what;
    }
}

}  // namespace
