/*
 * Checks how PostProsessing blends from one look to another and how its state machine picks the
 * look. Volume one holds the current profile and volume two the incoming one; when a blend ends,
 * the incoming profile moves to volume one at full weight and volume two is emptied. Some tests
 * call ChangeProfile directly to measure that exchange frame by frame. The last one drives the
 * screens and touch events, so the machine makes the changes itself. Times are counted in frames,
 * and a transition costs one frame before its blend is counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/picture/PostProsessing.h"
#include "game/picture/ViewPostProsessingInDrawState.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/ScreenFlowScene.h"
#include "game/ui/UITouchArea.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "platform/scene/Assets.h"

namespace {

using screen_flow_test::Component;
using screen_flow_test::json;
using screen_flow_test::Object;
using screen_flow_test::Ref;
using screen_flow_test::StateObject;
using testing_support::On;

/// Frames of 1/64 s, so speed × frame sums are exact in binary.
constexpr float kFrame = 1.0f / 64.0f;
// Distinct powers of two, so that each blend takes its own whole number of frames: 32, 16 and 8 at
// 1/64 s.
constexpr float kMenuSpeed = 2.0f, kGameSpeed = 4.0f, kDrawSpeed = 8.0f;

json Profile(float saturation, float vignette) {
    return {{"type", "VolumeProfile"},
            {"fields", {{"_saturation", saturation}, {"_vignetteIntensity", vignette}}}};
}

/// The picture's machine as the main scene places it, over a menu and a drawing screen and music.
std::string Scene() {
    json objects = json::array();
    // The volume of 0.8 is the level the music must return to after drawing, and differs from the
    // 0.25 used while drawing so that both changes can be seen.
    objects.push_back(Object("music", {Component("AudioSource", {{"_playOnAwake", false}, {"_volume", 0.8}}),
                                       Component("Music", {{"_audioSource", Ref("music")}})}));
    objects.push_back(Object(
        "canvas", {Component("Canvas")},
        {screen_flow_test::Window("menu", "MenuScreen", true),
         screen_flow_test::Window("drawing", "DrawingScreen", false,
                                  {{"_inputScreen", Ref("screen")}, {"_inputRange", Ref("range")}},
                                  {Object("screen", {Component("Image"), Component("UITouchArea")}),
                                   Object("range", {Component("Image"), Component("UITouchArea")})})}));
    const json look = {{"_postProsessing", Ref("picture")}};
    // Each call starts from a copy of the shared reference to the picture, so the fields added for
    // one state do not reach another.
    const auto state = [&](const char* profile, float speed) {
        json f = look;
        f["_profile"] = {{"asset", std::string("PostProcessing/") + profile}};
        f["_speedChange"] = speed;
        return f;
    };
    json draw = state("Draw", kDrawSpeed);
    draw["_music"] = Ref("music");
    draw["_musicVolume"] = 0.25;
    const std::string ns = "StateMachines::PostProsessing::";
    // Shared by both ways into the game look, from the menu and from drawing, as they use the same
    // transition type and the same two screens.
    const json toGame = {{"_menuScreen", Ref("menu")}, {"_drawingScreen", Ref("drawing")}};
    // The states lead from idle to menu to game, and from there back and forth between game and
    // draw. Volume one starts at weight 1 and volume two at 0, the same weights a finished blend
    // leaves.
    objects.push_back(Object(
        "picture",
        {Component("StateMachine", {{"_firstState", Ref("look_idle")}}, false),
         Component(ns + "PostProsessing", {{"_stateMachine", Ref("picture")},
                                           {"_volumeOne", Ref("volume_one")},
                                           {"_volumeTwo", Ref("volume_two")}})},
        {Object("volume_one", {Component("Volume", {{"_weight", 1.0}, {"_priority", 0}})}),
         Object("volume_two", {Component("Volume", {{"_weight", 0.0}, {"_priority", 1}})}),
         StateObject("look_idle", "IdleState", json::object(),
                     {{"idle_to_menu", ns + "Transition::ViewPostProsessingInMenuTransition", "look_menu"}}),
         StateObject(
             "look_menu", ns + "State::ViewPostProsessingInMenuState", state("Menu", kMenuSpeed),
             {{"menu_to_game", ns + "Transition::ViewPostProsessingInGameTransition", "look_game", toGame}}),
         StateObject("look_game", ns + "State::ViewPostProsessingInGameState", state("Game", kGameSpeed),
                     {{"game_to_draw",
                       ns + "Transition::ViewPostProsessingInDrawTransition",
                       "look_draw",
                       {{"_screen", Ref("drawing")}}}}),
         StateObject("look_draw", ns + "State::ViewPostProsessingInDrawState", draw,
                     {{"draw_to_game", ns + "Transition::ViewPostProsessingInGameTransition", "look_game",
                       toGame}})}));
    return json{{"objects", objects}}.dump();
}

// The assets are declared before the world and so outlive it, since members are destroyed in
// reverse order.
struct PostProsessingTest : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    void SetUp() override {
        // The files must be written before the scene that names them is loaded. The three
        // saturations differ, so the blended value tells which look is showing.
        assets.Write("resources/PostProcessing/Menu.json", Profile(0.5f, 0.4f).dump());
        assets.Write("resources/PostProcessing/Game.json", Profile(1.2f, 0.1f).dump());
        assets.Write("resources/PostProcessing/Draw.json", Profile(0.2f, 0.6f).dump());
        assets.Write("scenes/Picture.json", Scene());
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the helpers below do not
        // dereference objects that never loaded.
        ASSERT_TRUE(world.LoadSceneNow("Picture", false, &error)) << error;
    }

    // Tests compare the returned pointers, which relies on loading the same name again giving the
    // same object.
    static engine::VolumeProfile* Look(const char* name) {
        return engine::Assets::Load<engine::VolumeProfile>(std::string("PostProcessing/") + name);
    }
    static engine::Volume& One() { return *On<engine::Volume>("volume_one"); }
    static engine::Volume& Two() { return *On<engine::Volume>("volume_two"); }
    static StateMachines::PostProsessing::PostProsessing& Picture() {
        return *On<StateMachines::PostProsessing::PostProsessing>("picture");
    }
    static UITouchArea& Range() { return *On<UITouchArea>("range"); }
    static float MusicVolume() { return On<engine::AudioSource>("music")->Volume(); }

    /// Steps until volume one alone holds `look` at full weight; the frames that took.
    int FramesUntilSettledOn(const char* look) {
        // Steps before it checks, so the result is at least 1 even if the look had already
        // settled; -1 means it never did within 1000 frames.
        for (int frames = 1; frames <= 1000; ++frames) {
            world.Frame(kFrame);
            if (One().Profile() == Look(look) && One().Weight() == 1.0f && !Two().Profile()) return frames;
        }
        return -1;
    }
};

TEST_F(PostProsessingTest, ABlendReachesFullWeightAfterOneOverItsSpeedSeconds) {
    world.Frame(kFrame);  // the menu look is chosen on the machine's first check
    // 32 frames of 1/64 s make exactly 0.5 s, so plain equality is enough.
    ASSERT_EQ(FramesUntilSettledOn("Menu") * kFrame, 1.0f / kMenuSpeed);

    struct Case {
        float speed;
        int frames;  // 1 / speed seconds of 1/64 s frames
    };
    for (const Case c : {Case{1.0f, 64}, Case{4.0f, 16}, Case{0.5f, 128}}) {
        SCOPED_TRACE(c.speed);
        // The looks are picked so that each case changes to one not yet showing: from Menu to
        // Draw, then Game, then back to Menu.
        Picture().ChangeProfile(Look(c.speed == 4.0f ? "Game" : c.speed == 1.0f ? "Draw" : "Menu"), c.speed);
        // Read before any frame has run, so ChangeProfile itself must put the incoming profile on
        // volume two.
        const engine::VolumeProfile* incoming = Two().Profile();
        ASSERT_NE(incoming, nullptr);
        EXPECT_EQ(Two().Weight(), 0.0f) << "the first step changes nothing";
        float previous = 0.0f;
        // Stops one frame short of the end, because the exchange of the volumes on the last frame
        // is checked separately below.
        for (int frame = 1; frame < c.frames; ++frame) {
            world.Frame(kFrame);
            ASSERT_EQ(Two().Profile(), incoming) << "still blending at frame " << frame;
            // Equal weights are allowed, as a blend may start too slowly to show in one frame.
            EXPECT_GE(Two().Weight(), previous);
            EXPECT_NEAR(One().Weight() + Two().Weight(), 1.0f, 1e-5f);
            previous = Two().Weight();
        }
        // In the 16-frame case a straight ramp would have reached only 15/16 = 0.9375 here, so the
        // weight has to run ahead of one by now.
        EXPECT_GT(previous, 0.99f) << "nearly there one frame early";
        world.Frame(kFrame);
        EXPECT_EQ(One().Profile(), incoming);
        EXPECT_EQ(One().Weight(), 1.0f);
        EXPECT_EQ(Two().Profile(), nullptr);
        EXPECT_EQ(Two().Weight(), 0.0f);
        EXPECT_FLOAT_EQ(engine::Volume::Blend().saturation, incoming->Values().saturation);
    }
}

TEST_F(PostProsessingTest, ASecondChangeInTheSameFrameIsTheOnlyOneThatRuns) {
    ASSERT_GT(FramesUntilSettledOn("Menu"), 0);
    Picture().ChangeProfile(Look("Game"), 1.0f);
    Picture().ChangeProfile(Look("Draw"), 4.0f);
    EXPECT_EQ(Two().Profile(), Look("Draw"));
    EXPECT_EQ(FramesUntilSettledOn("Draw"), 16);
    // 100 frames are more than the 64 that the dropped change would have needed at speed 1, so a
    // delayed run of it would show.
    world.Step(100, kFrame);
    EXPECT_EQ(One().Profile(), Look("Draw")) << "the dropped change never comes back";
}

TEST_F(PostProsessingTest, AChangeThatInterruptsAnotherStartsFromTheBlendOnScreen) {
    ASSERT_GT(FramesUntilSettledOn("Menu"), 0);
    Picture().ChangeProfile(Look("Game"), 1.0f);
    // 40 of the 64 frames, far enough for both volumes to carry part of the picture.
    world.Step(40, kFrame);
    const float menuLeft = One().Weight();
    ASSERT_GT(menuLeft, 0.0f);
    ASSERT_LT(menuLeft, 1.0f);
    // The unfinished Game look on volume two is replaced by Draw, while Menu on volume one fades
    // on from the weight it had reached.
    Picture().ChangeProfile(Look("Draw"), 1.0f);
    EXPECT_EQ(One().Profile(), Look("Menu"));
    EXPECT_EQ(One().Weight(), menuLeft) << "the old look keeps the weight it had";
    EXPECT_EQ(Two().Profile(), Look("Draw"));
    // The new blend takes its full second; progress made by the interrupted one does not shorten
    // it.
    EXPECT_EQ(FramesUntilSettledOn("Draw"), 64);
}

TEST_F(PostProsessingTest, DrawingBlendsInItsLookWithOneSoundAndLowerMusicUntilTheFingerIsLifted) {
    int sounds = 0;
    auto* draw = On<StateMachines::PostProsessing::State::ViewPostProsessingInDrawState>("look_draw");
    ASSERT_NE(draw, nullptr);
    // Subscribed before the machine runs, so that a sound played too early, in the menu or game
    // look, would be counted too.
    draw->OutputtingSound.Subscribe([&] { ++sounds; });

    ASSERT_EQ(FramesUntilSettledOn("Menu"), 1 + 32) << "the first check, then 1 / 2 s";
    On<MenuScreen>("menu")->Close(5.0f);
    On<DrawingScreen>("drawing")->Open(5.0f);
    ASSERT_EQ(FramesUntilSettledOn("Game"), 1 + 16);

    Range().TouchDown.Raise({100, 100, 0});
    // This frame lets the machine enter the draw state, which sets off the sound and the lower
    // volume at once. The blend is therefore counted as 8 frames below, not 1 + 8.
    world.Frame(kFrame);
    EXPECT_EQ(sounds, 1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    EXPECT_EQ(FramesUntilSettledOn("Draw"), 8);
    // Raised on the other touch area, as a finger that goes on drawing would do; it must not enter
    // the state again.
    On<UITouchArea>("screen")->Touch.Raise({140, 120, 0});
    world.Step(10, kFrame);
    EXPECT_EQ(sounds, 1) << "the sound plays as drawing begins, not while it goes on";

    Range().TouchUp.Raise({160, 140, 0});
    world.Frame(kFrame);
    // The volume is back one frame after the finger lifts, well before the look has finished
    // blending.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
    EXPECT_EQ(FramesUntilSettledOn("Game"), 16);

    Range().TouchDown.Raise({100, 100, 0});
    world.Frame(kFrame);
    EXPECT_EQ(sounds, 2) << "each new stroke";
}

}  // namespace
