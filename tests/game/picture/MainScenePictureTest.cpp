/*
 * Plays the main scene through pointer input and checks what the player would notice: the blended
 * look, the music volume and the enemy count. Input is queued and then handled by stepping the
 * world, so presses, moves and releases each take a frame of their own. Blends need further frames
 * before a look can be compared, which is why the tests step on between an action and its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "game/humanoids/Body.h"
#include "game/level/LevelContainer.h"
#include "game/ui/MainSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "platform/scene/Assets.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SceneLookup.h"

namespace {

using testing_support::On;

// The shipped main scene over the first level: its looks follow the player from the menu through
// drawing, and its play screens count the enemies down.
struct MainScenePictureTest : MainSceneFixture {
    // Checks before it steps, so a state already reached costs no frame. It gives up after 180
    // frames and returns false instead of hanging.
    bool StepUntil(const std::string& state) {
        for (int frame = 0; frame < 180 && Current("Picture") != state; ++frame) world.Step();
        return Current("Picture") == state;
    }
    /// Whether the picture is drawn with `look` alone (its saturation and vignette, which tell the
    /// three looks apart).
    static bool Showing(const char* look) {
        const engine::PostProcessValues want =
            engine::Assets::Load<engine::VolumeProfile>(std::string("PostProcessing/") + look)->Values();
        // This is the mix of the volumes in the scene, so it matches a single profile only once a
        // blend has finished.
        const engine::PostProcessValues now = engine::Volume::Blend();
        return std::abs(now.saturation - want.saturation) < 1e-4f &&
               std::abs(now.vignetteIntensity - want.vignetteIntensity) < 1e-4f;
    }
    static float MusicVolume() { return On<engine::AudioSource>("Music")->Volume(); }
    static glm::vec2 Centre(const char* name) {
        return On<engine::RectTransform>(name)->ScreenRect().Center();
    }
    // The step delivers the event before anything else is queued, so a press and its release are
    // not seen in the same frame.
    void Press(glm::vec2 at) {
        engine::Input::PushPointer({0, engine::PointerEvent::Down, at});
        world.Step();
    }
    void Release(glm::vec2 at) {
        engine::Input::PushPointer({0, engine::PointerEvent::Up, at});
        world.Step();
    }
};

TEST_F(MainScenePictureTest, TheLookFollowsTheMenuPlayAndEveryStroke) {
    ASSERT_TRUE(StepUntil("ViewPostProsessingInMenuState"));
    world.Step(40);  // 1 / 2 s of blending, and some
    EXPECT_TRUE(Showing("Menu"));

    const glm::vec2 play = Centre("ButtonPlay");
    Press(play);
    Release(play);
    ASSERT_TRUE(StepUntil("ViewPostProsessingInGameState"));
    world.Step(30);  // the drawing screen's fade-in and 1 / 3 s of blending
    EXPECT_TRUE(Showing("Game"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);

    // The second round shows that the look and the music come back fully and that a new stroke can
    // start from there.
    for (int stroke = 0; stroke < 2; ++stroke) {
        SCOPED_TRACE(stroke);
        glm::vec2 finger = Centre("InputRange");
        Press(finger);
        // Twenty moves of 6 go 120 up, one per frame, so the drag also gives the drawing look its
        // time to blend in.
        for (int move = 0; move < 20; ++move) {  // a drag up the screen
            finger += glm::vec2(0.0f, 6.0f);
            engine::Input::PushPointer({0, engine::PointerEvent::Move, finger});
            world.Step();
        }
        EXPECT_EQ(Current("Picture"), "ViewPostProsessingInDrawState");
        EXPECT_TRUE(Showing("Draw")) << "blended in within 1 / 4 s";
        EXPECT_FLOAT_EQ(MusicVolume(), 0.35f);
        Release(finger);
        world.Step();
        EXPECT_EQ(Current("Picture"), "ViewPostProsessingInGameState");
        EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
        world.Step(25);
        EXPECT_TRUE(Showing("Game"));
        world.Step(300);  // the hero runs the stroke
    }
}

TEST_F(MainScenePictureTest, ThePlayScreensCountTheLevelsEnemiesDown) {
    const glm::vec2 play = Centre("ButtonPlay");
    world.Step(60);
    Press(play);
    Release(play);
    world.Step(30);
    // A reference to the level's own list, not a copy. The last check reads its size after the
    // damage, so it relies on the list still holding the defeated enemy.
    const auto& enemies = LevelContainer::Instance()->Level()->NPCContainer()->NPC();
    ASSERT_FALSE(enemies.empty());
    const auto* count = On<engine::Text>("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetText(), std::to_string(enemies.size()));
    // No step follows, so the text must change during the damage call itself.
    enemies.front()->Body()->ApplyDamage(100.0f);
    EXPECT_EQ(count->GetText(), std::to_string(enemies.size() - 1));
}

}  // namespace
