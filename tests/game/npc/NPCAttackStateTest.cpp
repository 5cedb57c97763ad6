/*
 * Runs one enemy's melee attack in small fight scenes, first against the real hero and then in a
 * preview. Each case loads an enemy before its state machine is enabled, so distances, health and
 * the drawn blow can be arranged while nothing reacts. The tests then step the world frame by
 * frame and watch two things: the machine's state, and the tag of the clip that the animator
 * plays. The two can change on different frames, which is why the aim is timed by the clip.
 */
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/combat/FightScene.h"
#include "game/npc/attack/AttackParameters.h"
#include "game/path/PointsContainer.h"
#include "platform/anim/Animator.h"

namespace fight_test {
namespace {

using NPCAttackStateTest = FightFixture;

/// The enemy "Foe" at `position`, turned to face away from the origin, with its aim lasting
/// 1 / `speedAim` seconds.
json Foe(const glm::vec3& position, float speedAim = 2.0f, float health = 1.0f) {
    // Both overrides go in together: health decides whether the enemy outlives a hit during its
    // aim, and the aim setting is a rate, so 2 gives half a second and 1 a whole one.
    json overrides = Health(health);
    overrides["attackParameters"] = {{"fields", {{"_speedAim", speedAim}}}};
    json foe = Enemy("Foe", position, overrides);
    foe["rotation"] = {0, 0, 0};  // faces +z, away from a hero nearer the origin
    return foe;
}

// Asks the animator, not the state machine: the machine is already in its attack state during the
// aim, while the tag appears only once the blow's clip is playing.
bool Striking(const Humanoid& humanoid) {
    return humanoid.Body()->Animator()->GetCurrentStateInfo(0).IsTag("Attack");
}

/// Puts `humanoid`'s body at `at` and keeps it there.
void Place(const Humanoid& humanoid, const glm::vec3& at) {
    // Made kinematic before it is moved, so that physics cannot push the body off the exact
    // distance a case depends on.
    engine::Rigidbody& body = *humanoid.Body()->Rigidbody();
    body.SetIsKinematic(true);
    humanoid.Body()->GetTransform().SetPosition(at);
}

TEST_F(NPCAttackStateTest, AnEnemyInReachTurnsToTheHeroForHalfASecondThenStrikesAndKillsIt) {
    for (const int blow : {0, 1, 2}) {
        SCOPED_TRACE(blow);
        engine::World caseWorld;
        Load({Foe({0, 0, 1.3f})});
        const NPCPrefab& foe = EnemyNamed("Foe");
        // The blow is chosen as the game chooses it; drawn again until it is the one this case shows.
        auto& parameters = *foe.GetComponent<AttackParameters>();
        // The draw is random, so the loop is bounded: a blow that never comes up fails the
        // assertion below instead of hanging the test.
        for (int draw = 0; draw < 100 && parameters.CurrentAnimation() != blow; ++draw) {
            parameters.Reset();
            parameters.SetRandomParameters();
        }
        ASSERT_EQ(parameters.CurrentAnimation(), blow);
        foe.StateMachine()->EnableStateMachine();
        int frames = 0;
        while (!InState(foe, "Attack") && frames < 10) {
            caseWorld.Step();
            ++frames;
        }
        ASSERT_TRUE(InState(foe, "Attack") || InState(foe, "Recover"));
        int aim = 0;
        while (!Striking(foe) && aim < 120) {
            caseWorld.Step();
            ++aim;
        }
        // 0.5 s of game time, rounded up to whole frames, and the frame the animator takes the trigger.
        EXPECT_GE(aim, 29);
        // At 60 frames a second, half a second is 30 frames; the window of 29 to 32 allows for
        // rounding and for the trigger's own frame.
        EXPECT_LE(aim, 32);
        EXPECT_EQ(Playing(foe), "Attack" + std::to_string(blow));
        // Height is dropped from the direction before comparing. A dot product above 0.95 means
        // the enemy is within about 18 degrees of facing the hero, having started with its back to
        // it.
        const glm::vec3 toHero =
            Hero().Body()->GetTransform().Position() - foe.Body()->GetTransform().Position();
        EXPECT_GT(
            glm::dot(foe.Body()->GetTransform().Forward(), glm::normalize(glm::vec3(toHero.x, 0, toHero.z))),
            0.95f)
            << "it faces the hero";

        // The hero has 1 health, so exactly 0 means one hit; a second hit from the same swing
        // would take it below zero.
        caseWorld.Step(60);
        EXPECT_FLOAT_EQ(HealthOf(Hero()), 0.0f) << "the sword reached the hero, once";
    }
}

TEST_F(NPCAttackStateTest, AHitDuringTheAimCancelsTheBlowAndTheChosenAnimationWaitsForTheNext) {
    // Three health lets the enemy survive the hit below, so it is the reaction to the hit that
    // stops the blow, not death.
    Load({Foe({0, 0, 1.3f}, 1.0f, 3.0f)});
    const NPCPrefab& foe = EnemyNamed("Foe");
    const auto& parameters = *foe.GetComponent<AttackParameters>();
    foe.StateMachine()->EnableStateMachine();
    world.Step(10);  // in the middle of a one-second aim
    ASSERT_GE(parameters.CurrentAnimation(), 0);
    const int chosen = parameters.CurrentAnimation();

    foe.Body()->ApplyDamage(1.0f);
    // About 50 frames of the aim are left, so 90 frames would also show a blow that was merely
    // delayed.
    for (int frame = 0; frame < 90; ++frame) {
        world.Step();
        EXPECT_FALSE(Striking(foe)) << "frame " << frame;
    }
    EXPECT_EQ(parameters.CurrentAnimation(), chosen);
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 1.0f);
}

TEST_F(NPCAttackStateTest, TheAttackStartsWithinItsReachAndAtItsVeryEdge) {
    struct Case {
        float distance;
        bool attacks;
    };
    // The reach of 1.5 is inclusive: 1.5 attacks and 1.51 does not.
    for (const Case& c : {Case{1.0f, true}, Case{1.5f, true}, Case{1.51f, false}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        engine::World caseWorld;
        // Loaded out of reach and moved while the machine is still off, so the first distance it
        // ever sees is the one under test.
        Load({Foe({0, 0, 4})});
        const NPCPrefab& foe = EnemyNamed("Foe");
        ASSERT_FLOAT_EQ(foe.GetComponent<AttackParameters>()->MinDistanceToAttack(), 1.5f);
        Place(Hero(), {0, 0, 0});
        Place(foe, {0, 0, c.distance});
        foe.StateMachine()->EnableStateMachine();
        caseWorld.Step(3);
        EXPECT_EQ(!InState(foe, "Idle"), c.attacks);
    }
}

TEST_F(NPCAttackStateTest, APreviewCopyAttacksTheLastDrawnPointOrTheOriginWhenNothingIsDrawn) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> drawn;
        bool copyAttacks;
    };
    const Case cases[] = {
        {"nothing drawn: the origin", {}, true},
        {"a last point out of reach", {{0, 0, 1}, {6, 0, 6}}, false},
        {"a last point in reach", {{6, 0, 6}, {5, 0, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load({Foe({5, 0, 0})});
        const NPCPrefab& foe = EnemyNamed("Foe");
        Place(Hero(), {-8, 0, 0});
        // The hero at x = -8 is far from both places. With nothing drawn the enemy stands 1.2 from
        // the origin, within its reach of 1.5. Otherwise it stands at (5, 0, 0), where (6, 0, 6)
        // is about 6.1 away and (5, 0, 1) is 1 away.
        Place(foe, c.drawn.empty() ? glm::vec3(0, 0, 1.2f) : glm::vec3(5, 0, 0));
        // Order matters: the point added last is the one the copy must aim for.
        for (const glm::vec3& p : c.drawn) Hero().PointContainer()->AddPoint(p);
        foe.StateMachine()->EnableStateMachine();
        caseWorld.Step();
        StartPreview();
        caseWorld.Step(3);
        const NPCPrefab* copy = CopyOf<NPCPrefab>("Foe");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(!InState(*copy, "Idle"), c.copyAttacks);
        EXPECT_TRUE(InState(foe, "Idle")) << "the real enemy has nobody in reach";
    }
}

}  // namespace
}  // namespace fight_test
