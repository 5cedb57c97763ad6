/*
 * Checks how a window fades its CanvasGroup's alpha when it opens and closes. A rig builds the
 * window in its own world and counts both events; the tests call Open or Close with a speed, step
 * the world in frames of kFrame and read alpha, visibility and the counters. The events differ in
 * timing: closing is announced inside the Close call, opening only once alpha has reached 1. Alpha
 * is compared exactly, which works because the fade steps used here are exact binary fractions.
 */
#include "game/ui/UIWindow.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using ui_test::kFrame;

/// A world holding one window at a given alpha, shown or hidden, that counts its two events.
struct WindowRig {
    WindowRig(float alpha, bool shown) {
        engine::GameObject* object = engine::GameObject::Create("Window");
        group = object->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(alpha);
        window = object->AddComponent<UIWindow>();
        window->OpenWindow.Subscribe([this] { ++opened; });
        window->CloseWindow.Subscribe([this] { ++closed; });
        object->SetActive(shown);
    }
    bool Shown() const { return window->GetGameObject().ActiveSelf(); }
    float Alpha() const { return group->Alpha(); }
    void Frames(int count) { world.Step(count, kFrame); }

    engine::World world;
    engine::Ref<engine::CanvasGroup> group;
    UIWindow* window = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST(UIWindowTest, AFadeTakesTheFramesItsSpeedNeedsAndEndsAtExactlyItsEndValue) {
    struct Case {
        const char* name;
        bool opening;
        float speed;
        float timeScale;
        // At speed 3 a frame adds 3/64, and 64/3 = 21.3 rounds up to 22; at speed 4 and half time
        // scale it adds 1/32, giving 32.
        int frames;  // ceil(1 / (speed × frame × time scale))
    };
    const Case cases[] = {
        {"open at speed 3", true, 3.0f, 1.0f, 22},
        {"open landing exactly on 1", true, 4.0f, 1.0f, 16},
        {"open under half time scale", true, 4.0f, 0.5f, 32},
        {"close at speed 3", false, 3.0f, 1.0f, 22},
        {"close at speed 40", false, 40.0f, 1.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig(c.opening ? 0.0f : 1.0f, !c.opening);
        // Written in every case, so the 0.5 of the third one does not carry over into the closing
        // cases.
        engine::Time::SetTimeScale(c.timeScale);
        const float start = rig.Alpha();
        const float step = c.speed * kFrame * c.timeScale;
        // A finished close is read from the hidden object and not from `closed`, which already
        // counts 1 when the fade begins.
        auto done = [&] { return c.opening ? rig.opened == 1 : !rig.Shown(); };

        if (c.opening)
            rig.window->Open(c.speed);
        else
            rig.window->Close(c.speed);
        EXPECT_EQ(rig.Alpha(), start) << "the first pass only waits a frame";
        rig.Frames(1);
        EXPECT_EQ(rig.Alpha(), c.opening ? step : 1.0f - step);
        // One frame has run and the last is held back for the check after it. At speed 40 this
        // steps 0 frames, and alpha stays at 1 - 40/64 = 0.375.
        rig.Frames(c.frames - 2);
        EXPECT_FALSE(done()) << "finished a frame early";
        EXPECT_NE(rig.Alpha(), c.opening ? 1.0f : 0.0f);
        rig.Frames(1);
        EXPECT_TRUE(done());
        EXPECT_EQ(rig.Alpha(), c.opening ? 1.0f : 0.0f);
        // Further frames must not raise the event a second time.
        rig.Frames(10);
        EXPECT_EQ(rig.opened, c.opening ? 1 : 0);
        EXPECT_EQ(rig.Shown(), c.opening);
    }
}

TEST(UIWindowTest, AWindowAlreadyAtTheEndValueFinishesInsideTheCall) {
    WindowRig shown(1.0f, true);
    shown.window->Open(3.0f);
    EXPECT_EQ(shown.opened, 1) << "OpenWindow without waiting a frame";

    WindowRig transparent(0.0f, true);
    transparent.window->Close(3.0f);
    EXPECT_EQ(transparent.closed, 1);
    EXPECT_FALSE(transparent.Shown());
}

TEST(UIWindowTest, OpeningAClosingWindowTurnsItsFadeAroundAndKeepsItShown) {
    WindowRig rig(1.0f, true);
    rig.window->Close(3.0f);
    rig.Frames(5);  // alpha 1 - 5 × 3/64 = 49/64
    ASSERT_EQ(rig.Alpha(), 49.0f / 64.0f);
    ASSERT_FALSE(rig.group->BlocksRaycasts());

    rig.window->Open(3.0f);
    EXPECT_TRUE(rig.Shown());
    EXPECT_TRUE(rig.group->BlocksRaycasts());
    rig.Frames(1);
    EXPECT_EQ(rig.Alpha(), 52.0f / 64.0f) << "fades in from where the fade-out stopped";
    // Three more frames bring alpha to 61/64, just short of the end; the fifth adds the last 3/64
    // and lands on 1.
    rig.Frames(3);
    EXPECT_EQ(rig.opened, 0);
    rig.Frames(1);
    EXPECT_EQ(rig.opened, 1);
    EXPECT_EQ(rig.Alpha(), 1.0f);

    // From 49/64 the fade-out needed only 17 more frames, so 60 would be enough to show it if it
    // were still running.
    rig.Frames(60);
    EXPECT_TRUE(rig.Shown()) << "the interrupted fade-out never hides the window";
    EXPECT_EQ(rig.opened, 1);
    EXPECT_EQ(rig.closed, 1);
    EXPECT_EQ(rig.Alpha(), 1.0f);
}

TEST(UIWindowTest, ClosingAnOpeningWindowAnnouncesItAtOnceAndTheOpeningNeverCompletes) {
    WindowRig rig(0.0f, false);
    rig.window->Open(3.0f);
    // Alpha is now 15/64: the window is shown, but its opening is not complete.
    rig.Frames(5);
    ASSERT_TRUE(rig.Shown());

    rig.window->Close(3.0f);
    EXPECT_EQ(rig.closed, 1);
    EXPECT_FALSE(rig.group->BlocksRaycasts()) << "a closing window no longer catches touches";
    rig.Frames(60);
    EXPECT_EQ(rig.opened, 0);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.Alpha(), 0.0f);
}

TEST(UIWindowTest, ClosingAHiddenWindowOnlyAnnouncesIt) {
    // Alpha starts between the two end values, so a fade in either direction would change it.
    WindowRig rig(0.5f, false);
    rig.window->Close(3.0f);
    EXPECT_EQ(rig.closed, 1);
    rig.Frames(30);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.Alpha(), 0.5f) << "no fade ran on the hidden window";
}

TEST(UIWindowTest, AFadeWhoseCanvasGroupIsDestroyedStillFinishes) {
    for (bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        WindowRig rig(opening ? 0.0f : 1.0f, !opening);
        if (opening)
            rig.window->Open(1.0f);
        else
            rig.window->Close(1.0f);
        // At speed 1 a fade takes 64 frames, so one that is done two frames after the group is
        // destroyed ended because of that and not by reaching its end value.
        rig.Frames(3);
        engine::Destroy(rig.group.Get());
        rig.Frames(2);
        EXPECT_EQ(rig.opened, opening ? 1 : 0);
        EXPECT_EQ(rig.Shown(), opening);
        rig.Frames(60);
        EXPECT_EQ(rig.opened, opening ? 1 : 0);
    }
}

}  // namespace
