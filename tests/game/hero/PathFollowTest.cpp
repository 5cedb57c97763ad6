#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "HeroPathScene.h"
#include "game/hero/CharacterPathFollowState.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"

namespace hero_path_test {
namespace {

using PathFollowTest = HeroPathFixture;
using StateMachines::Humanoids::Character::State::PathFollow::CharacterPathFollowState;

TEST_F(PathFollowTest, AStraightPathOfTwoAtSpeedFourInEighthStepsEndsOnTheFifthStep) {
    Load({{"followState", {{"fields", {{"_speedMovement", 4.0f}}}}}});
    EXPECT_FLOAT_EQ(CharacterPathFollowState::SpeedMovement(), 4.0f) << "published when created";
    // One physics step per frame, each 0.125 of primary flow time.
    engine::Time::SetFixedDeltaTime(0.125f);
    PhysicalEnvironment::DefaultValueFixedDeltaTime = 0.125f;
    PhysicalEnvironment::SetPrimaryFlow({1.0f, 0.125f});
    CharacterPrefab& hero = Hero();
    PointsContainer& path = Path();
    path.AddPoint({0, 0, 0});
    path.AddPoint({0, 0, 0});  // a repeat, dropped when the run starts
    path.AddPoint({0, 0, 2});
    int cleared = 0;
    const engine::SubscriptionId id = path.ClearContainer.Subscribe([&] { ++cleared; });
    const engine::Animator& animator = *hero.Body()->Animator();
    const engine::Rigidbody& body = *hero.Body()->Rigidbody();

    StateOf(hero, "PathFollow").Enable();
    EXPECT_EQ(path.Points().size(), 2u);
    EXPECT_TRUE(animator.GetBool("Run"));
    const float expectedZ[] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.0f, 2.0f};
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(step + 1);
        world.Frame(0.125f);
        EXPECT_NEAR(body.Position().x, 0.0f, 1e-3f);
        EXPECT_NEAR(body.Position().z, expectedZ[step], 1e-3f);
        const bool ended = step >= 4;
        EXPECT_EQ(cleared, ended ? 1 : 0);
        EXPECT_EQ(path.Points().empty(), ended);
        EXPECT_EQ(animator.GetBool("Run"), !ended);
    }
    path.ClearContainer.Unsubscribe(id);
}

TEST_F(PathFollowTest, TheHeroTurnsTowardsEachSegmentByItsShareOfTheRemainingTurn) {
    Load({{"followState", {{"fields", {{"_speedMovement", 4.0f}, {"_speedRotation", 2.0f}}}}}});
    engine::Time::SetFixedDeltaTime(0.125f);
    PhysicalEnvironment::DefaultValueFixedDeltaTime = 0.125f;
    PhysicalEnvironment::SetPrimaryFlow({1.0f, 0.125f});
    CharacterPrefab& hero = Hero();
    // Due +x from the start: a quarter turn right of the hero's +z facing.
    Path().AddPoint({0, 0, 0});
    Path().AddPoint({4, 0, 0});
    const engine::Rigidbody& body = *hero.Body()->Rigidbody();
    StateOf(hero, "PathFollow").Enable();

    // Each step takes 2 × 0.125 = a quarter of what is left of the 90 degrees.
    float remaining = 90.0f;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step + 1);
        world.Frame(0.125f);
        remaining *= 0.75f;
        const glm::vec3 facing = body.Rotation() * glm::vec3(0, 0, 1);
        const float angle =
            glm::degrees(std::acos(std::clamp(glm::dot(facing, glm::vec3(1, 0, 0)), -1.0f, 1.0f)));
        // Normalized linear blending turns a little unevenly; within two degrees of the even share.
        EXPECT_NEAR(angle, remaining, 2.0f);
    }
}

}  // namespace
}  // namespace hero_path_test
