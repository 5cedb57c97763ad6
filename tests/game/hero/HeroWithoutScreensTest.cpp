/*
 * Runs a hero in a scene without the menu and drawing windows and checks that it stays idle with
 * an empty path while the log names each missing piece. Errors are gathered by a log callback that
 * spans both loading and running.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/State.h"
#include "game/humanoids/HumanoidScene.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace humanoid_test {
namespace {

using HeroWithoutScreensTest = HumanoidFixture;

// Prefab tests and other worlds place the hero without the main scene's windows.
TEST_F(HeroWithoutScreensTest, AHeroOutsideTheMainSceneStandsStillAndSaysWhatIsMissing) {
    std::vector<std::string> errors;
    // Raises the echo threshold so that the expected errors stay out of the test output; the
    // callback still receives them.
    engine::Log::SetMinimumEchoLevel(engine::LogLevel::Exception);
    const int id = engine::Log::AddCallback([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    // Loaded after the callback is registered, so errors logged during loading are collected too.
    CharacterPrefab& hero = LoadHero();
    hero.StateMachine()->EnableStateMachine();
    world.Step(3);
    // The callback holds a reference to the local vector, so it must go before the test returns.
    engine::Log::RemoveCallback(id);
    engine::Log::SetMinimumEchoLevel(engine::LogLevel::Info);

    const auto& idle =
        *hero.GetTransform().Find("StateMachine/Idle")->GetGameObject().GetComponent<StateMachines::State>();
    EXPECT_TRUE(idle.IsActiveAndEnabled());
    EXPECT_TRUE(hero.PointContainer()->Points().empty());
    const auto mentions = [&](const std::string& what) {
        for (const std::string& e : errors)
            if (e.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("no menu screen")) << "the starter";
    EXPECT_TRUE(mentions("no drawing screen")) << "the drawing state";
    EXPECT_TRUE(mentions("never starts drawing")) << "the drawing transition";
}

}  // namespace
}  // namespace humanoid_test
