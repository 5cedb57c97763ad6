#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/combat/FightScene.h"
#include "game/combat/Shield.h"
#include "platform/physics/Rigidbody.h"

namespace fight_test {
namespace {

using EnemyKindsTest = FightFixture;

/// The enemy prefab `prefab` at `position`, facing away from a hero nearer the origin.
json Kind(const std::string& prefab, const glm::vec3& position) {
    json enemy = Enemy("Foe", position);
    enemy["prefab"] = prefab;
    enemy["rotation"] = {0, 0, 0};
    return enemy;
}

TEST_F(EnemyKindsTest, EachKindCutsDownAHeroStandingWithinItsReach) {
    struct Case {
        const char* prefab;
        float distance;
    };
    const Case cases[] = {{"NPC/SwordFighter", 1.4f}, {"NPC/FistFighter", 1.2f}, {"NPC/ShieldBearer", 1.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        engine::World caseWorld;
        Load({Kind(c.prefab, {0, 0, c.distance})});
        EnemyNamed("Foe").StateMachine()->EnableStateMachine();
        caseWorld.Step(240);
        // Dead; a blow on the body afterwards may take it below zero.
        EXPECT_LE(HealthOf(Hero()), 0.0f);
    }
}

TEST_F(EnemyKindsTest, AStruckShieldBearerJumpsBackDropsItsShieldAndFallsToTheNextBlow) {
    json facing = Kind("NPC/ShieldBearer", {0, 0, 5});
    facing["rotation"] = {0, 180, 0};  // it faces the hero coming at it
    Load({facing});
    const NPCPrefab& bearer = EnemyNamed("Foe");
    bearer.StateMachine()->EnableStateMachine();
    Shield& shield = *bearer.GetGameObject().GetComponentInChildren<Shield>();
    ASSERT_NE(shield.GetTransform().Parent(), &bearer.GetTransform()) << "carried on its arm";
    world.Step();

    // The hero runs into it, as a player's path would take it.
    Walk(Hero(), {0, 0, 4.2f}, 5.0f);
    world.Step(90);

    EXPECT_FLOAT_EQ(HealthOf(bearer), 1.0f);
    EXPECT_FALSE(InState(bearer, "Death"));
    EXPECT_EQ(shield.GetTransform().Parent(), &bearer.GetTransform());
    EXPECT_NE(shield.GetGameObject().GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_LT(shield.GetTransform().Position().y, 0.5f) << "the shield lies on the floor";
    // Its jump took it back, away from the hero.
    EXPECT_GT(bearer.Body()->GetTransform().Position().z, 6.5f);

    // The second blow kills it.
    const glm::vec3 at = bearer.Body()->GetTransform().Position();
    Walk(Hero(), at + glm::vec3(0, 0, 4), 5.0f);
    Walk(Hero(), at, 5.0f);
    world.Step(2);
    EXPECT_LE(HealthOf(bearer), 0.0f);
    EXPECT_TRUE(InState(bearer, "Death"));
}

}  // namespace
}  // namespace fight_test
