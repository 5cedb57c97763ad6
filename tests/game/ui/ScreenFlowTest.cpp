/*
 * Checks the screen machine on its way from idle to win or defeat. Each test loads the built
 * scene, raises the generator's events and other input by hand, steps the world and compares the
 * active state with the expected one. The machine changes screen during a step, so whatever is
 * raised between two steps falls into one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/humanoids/Body.h"
#include "game/humanoids/HealthContainer.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ScreenFlowScene.h"
#include "game/ui/UITouchArea.h"
#include "game/ui/UIWindow.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/CanvasGroup.h"

namespace screen_flow_test {
namespace {

using Strings = std::vector<std::string>;

struct ScreenFlowTest : ScreenFlowFixture {
    /// Generated, then Play clicked: the drawing screen is current.
    void StartDrawing(const std::vector<float>& enemies = {1.0f}) {
        Load(enemies);
        Generate();
        // One step for each change of screen: this one goes from idle to menu, the one after the
        // click from menu to drawing.
        Now().Step();
        On<ButtonPlay>("play")->ClickButton.Raise();
        Now().Step();
    }
    /// Lifts the finger after drawing `points` for the hero.
    void Release(const std::vector<glm::vec3>& points) {
        // The points go in first, so the path is complete when TouchUp is raised. With no points
        // the finger lifts at the origin.
        for (const glm::vec3& p : points) Hero()->PointContainer()->AddPoint(p);
        On<UITouchArea>("range")->TouchUp.Raise(points.empty() ? glm::vec3(0.0f) : points.back());
        Now().Step();
    }
    static void SetHealth(const std::string& humanoid, float health) {
        On<Body>(humanoid)->HealthContainer()->SetHealth(health);
    }
    static std::string Track() {
        const engine::AudioClip* clip = On<engine::AudioSource>("music")->Clip();
        return clip ? clip->Name() : "";
    }
    /// The backend's number of the voice the music plays on; a restarted track gets a new one.
    static int MusicVoice() {
        // One-shot sounds are passed over, and -1 means that no voice is playing the music.
        for (const auto& voice : engine::AudioSystem::Current().Voices())
            if (voice.source.Get() == On<engine::AudioSource>("music") && !voice.oneShot) return voice.id;
        return -1;
    }
    // Blocking is checked as well as the active flag because a closing window lets pointers
    // through at once.
    static bool Shown(const std::string& window) {
        const engine::GameObject* object = testing_support::Named(window);
        return object->ActiveSelf() && object->GetComponent<engine::CanvasGroup>()->BlocksRaycasts();
    }
};

TEST_F(ScreenFlowTest, TheMenuWaitsForTheLevelAndPlayTakesItToTheDrawingScreenWithTheGameMusic) {
    Load();
    Now().Step(3);
    EXPECT_EQ(Current("screen_flow"), Strings{"screen_idle"}) << "nothing to show before the level exists";

    Generate();
    Now().Step();
    EXPECT_EQ(Current("screen_flow"), Strings{"screen_menu"});
    EXPECT_TRUE(Shown("menu"));
    EXPECT_EQ(Track(), "Menu1");

    On<ButtonPlay>("play")->ClickButton.Raise();
    Now().Step();
    EXPECT_EQ(Current("screen_flow"), Strings{"screen_drawing"});
    EXPECT_FALSE(Shown("menu")) << "closing: it lets pointers through at once";
    EXPECT_TRUE(Shown("drawing"));
    EXPECT_EQ(Track(), "Game1");
}

TEST_F(ScreenFlowTest, OnlyAPathLongerThanTheBufferZoneStartsThePathFollowScreen) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        const char* state;
    };
    // The limit lies between the last two: 0.1 + 0.05 = 0.15 stays in drawing, 0.25 leaves it. A
    // lone point has no length, even away from the hero.
    const std::vector<Case> cases = {
        {"no path", {}, "screen_drawing"},
        {"a single point", {{1, 0, 1}}, "screen_drawing"},
        {"a stroke of 0.15", {{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0, 0.05f}}, "screen_drawing"},
        {"a stroke of 0.25", {{0, 0, 0}, {0.25f, 0, 0}}, "screen_path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Becomes the current world, so it must exist before StartDrawing loads the scene. It ends
        // with the pass, and the next case starts afresh.
        engine::World caseWorld;
        StartDrawing();
        Release(c.points);
        EXPECT_EQ(Current("screen_flow"), Strings{c.state});
    }
}

TEST_F(ScreenFlowTest, ClearingTheHerosPointsReturnsToDrawingWithoutRestartingItsTrack) {
    StartDrawing();
    const int voice = MusicVoice();
    // Without this check, -1 before and -1 after would pass as the same voice.
    ASSERT_NE(voice, -1);
    Release({{0, 0, 0}, {1, 0, 0}});
    ASSERT_EQ(Current("screen_flow"), Strings{"screen_path"});
    EXPECT_TRUE(Shown("path"));

    Hero()->PointContainer()->Clear();
    Now().Step();
    EXPECT_EQ(Current("screen_flow"), Strings{"screen_drawing"});
    // The track's name alone could not show a restart, since Game1 started again has the same
    // name.
    EXPECT_EQ(MusicVoice(), voice);
    EXPECT_EQ(Track(), "Game1");
}

TEST_F(ScreenFlowTest, TheLevelIsWonWhenNoEnemyHasHealthLeftAndLostWithTheHero) {
    struct Case {
        const char* name;
        std::vector<float> enemies;
        bool fromPathFollow;
        std::vector<std::pair<std::string, float>> blows;
        const char* state;
        const char* track;
    };
    // Zero or less counts as down, hence the blow to -0.5. An enemy loaded with 0 needs no blow:
    // with {0, 1}, felling enemy1 is enough.
    const std::vector<Case> cases = {
        {"no enemies: won at the first check", {}, false, {}, "screen_win", "Win1"},
        {"an enemy left standing", {1, 1}, false, {{"enemy0", 0}}, "screen_drawing", "Game1"},
        {"every enemy down", {1, 1}, false, {{"enemy0", 0}, {"enemy1", -0.5f}}, "screen_win", "Win1"},
        {"every enemy down during a run", {1}, true, {{"enemy0", 0}}, "screen_win", "Win1"},
        {"an enemy already down and the last one felled",
         {0, 1},
         false,
         {{"enemy1", 0}},
         "screen_win",
         "Win1"},
        {"the hero down", {1}, false, {{"hero", 0}}, "screen_defeat", "Defeat1"},
        {"the hero down during a run", {1}, true, {{"hero", -1}}, "screen_defeat", "Defeat1"},
        {"the hero hurt", {1}, false, {{"hero", 0.5f}}, "screen_drawing", "Game1"},
        {"the hero and the last enemy in one frame: win is listed first",
         {1},
         false,
         {{"hero", 0}, {"enemy0", 0}},
         "screen_win",
         "Win1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        StartDrawing(c.enemies);
        if (c.fromPathFollow) {
            Release({{0, 0, 0}, {1, 0, 0}});
            ASSERT_EQ(Current("screen_flow"), Strings{"screen_path"});
        }
        // All blows land before the one step, so with hero and enemy0 both at 0 the two outcomes
        // are due together and the order of the transitions decides.
        for (const auto& [humanoid, health] : c.blows) SetHealth(humanoid, health);
        Now().Step();
        EXPECT_EQ(Current("screen_flow"), Strings{c.state});
        EXPECT_EQ(Track(), c.track);
    }
}

TEST_F(ScreenFlowTest, AWinIsNotTakenBackByALaterHealthChange) {
    StartDrawing({1});
    // No step comes between the two changes. By the time of the step enemy0 has health 1 again, so
    // the win must be noted when the health drops, not read off at the frame.
    SetHealth("enemy0", 0);
    SetHealth("enemy0", 1);  // a hit that "heals" a dead body in the same frame
    Now().Step();
    EXPECT_EQ(Current("screen_flow"), Strings{"screen_win"});
}

}  // namespace
}  // namespace screen_flow_test
