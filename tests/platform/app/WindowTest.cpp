/*
 * Feeds SDL events to a real window on the offscreen driver and checks what the engine makes of
 * them: pointers, keys, a request to quit, and pausing. Each test builds its events with the
 * fixture's small makers and passes them to Deliver, which queues them, lets the window poll them
 * into the world and steps one frame; the results are then read from Input, the world or the
 * recorder's log. The window is opened before the world and closed after it.
 */
#include "platform/app/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "support/Recorder.h"

using namespace engine;

namespace {

// The expected positions below are worked out from this size. The sides differ, so mixing up width
// and height would show.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Events are fed to the window as SDL would deliver them; the offscreen driver gives a real window
// and GL context without a display. GL missing is a failure: the test machines have Mesa.
struct WindowTest : ::testing::Test {
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;

    void SetUp() override {
        // SDL chooses its video driver when video starts, so the variable has to be set before the
        // window is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = Window::Open({kWidth, kHeight, "test"}, error);
        ASSERT_NE(window, nullptr) << "no offscreen OpenGL 3.3 context (" << error << ")";
        world = std::make_unique<World>();
        window->PollEvents(*world);  // whatever the driver queued on opening
    }
    void TearDown() override {
        // The world goes first, while the window and its context still exist. Screen is shared by
        // the whole program, so its size is put back for the tests that follow.
        world.reset();
        window.reset();
        Screen::SetResolution(1280, 720);
    }

    /// Delivers the events to the window, then runs the frame that receives them.
    void Deliver(std::vector<SDL_Event> events) {
        // SDL_PushEvent copies the event and returns 1 when it was queued; 0 means a filter
        // dropped it.
        for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        window->PollEvents(*world);
        world->Step(1);
    }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // The motion and button parts share the memory of one union, so only the part that fits
        // the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, with y downwards.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Inside the fixture this function hides engine::Key as a plain name, yet `Key::Escape` still
    // works: a name before `::` is looked up among types and namespaces only.
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
};

struct Expected {
    int pointer;
    PointerEvent::Kind kind;
    glm::vec2 position;
};

void ExpectPointers(const std::vector<Expected>& expected) {
    const auto events = Input::PointerEvents();
    // The sizes must match before the loop, which would otherwise read past the end of the shorter
    // list.
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].pointerId, expected[i].pointer);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_FLOAT_EQ(events[i].position.x, expected[i].position.x);
        EXPECT_FLOAT_EQ(events[i].position.y, expected[i].position.y);
    }
}

TEST_F(WindowTest, ScreenIsTheDrawableSize) {
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    EXPECT_TRUE(window->Offscreen());
}

TEST_F(WindowTest, TheLeftMouseButtonIsPointerZeroWithYFromTheBottom) {
    // SDL counts y from the top, so 20 becomes 120 - 20 = 100 and 119 becomes 1. The right
    // button's press gives no pointer event.
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 30, 40),
             Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 30, 119)});
    ExpectPointers({{0, PointerEvent::Down, {10, 100}},
                    {0, PointerEvent::Move, {30, 80}},
                    {0, PointerEvent::Up, {30, 1}}});
}

TEST_F(WindowTest, EachFingerIsAPointerOfItsOwnWithTheLowestFreeIdFromOne) {
    // Finger 77 gets id 1 and finger 5 gets id 2. Lifting 77 frees id 1, which finger 9 then
    // takes. Finger 1234 moves without having been pressed and is ignored. A touch at (0.25, 0.25)
    // lands at 0.25 * 160 = 40 and 120 - 0.25 * 120 = 90.
    Deliver({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
             Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f), Finger(SDL_FINGERUP, 77, 0.5f, 0.25f),
             Finger(SDL_FINGERDOWN, 9, 1.0f, 1.0f), Finger(SDL_FINGERMOTION, 1234, 0.1f, 0.1f)});
    ExpectPointers({{1, PointerEvent::Down, {40, 90}},
                    {2, PointerEvent::Down, {80, 60}},
                    {1, PointerEvent::Move, {80, 90}},
                    {1, PointerEvent::Up, {80, 90}},
                    {1, PointerEvent::Down, {160, 0}}});
}

TEST_F(WindowTest, EscapeAndF11AreReportedAsKeys) {
    Deliver({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_F11), Key(SDL_KEYDOWN, SDLK_a)});
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    EXPECT_TRUE(Input::KeyDown(Key::F11));
    // No release arrives for F11, so it must still be held in this second frame.
    Deliver({Key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(Input::KeyUp(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
    EXPECT_TRUE(Input::KeyHeld(Key::F11));
}

TEST_F(WindowTest, TheCloseButtonQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(world->QuitRequested());
    Deliver({quit});
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(WindowTest, MinimisingPausesTheApplicationOnceAndRestoringResumesIt) {
    // The log of calls is shared, so entries from earlier use have to go before anything is
    // recorded here.
    testing_support::Calls().clear();
    GameObject::Create("Listener")->AddComponent<testing_support::Recorder>()->label = "r";
    // Each event comes twice, and the second of a pair must not be passed on.
    Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
             WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    std::vector<std::string> pauses;
    for (const std::string& call : testing_support::Calls())
        if (call == "r:Paused" || call == "r:Resumed") pauses.push_back(call);
    EXPECT_EQ(pauses, (std::vector<std::string>{"r:Paused", "r:Resumed"}));
}

}  // namespace
