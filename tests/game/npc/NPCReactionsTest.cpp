/*
 * Checks how enemies react to a hit they survive, by falling or by jumping back, and how a carried
 * shield is let go. The fall uses the enemy's ordinary state machine; the rebound and the shield
 * use small machines built here in JSON, whose states name their transitions and whose transitions
 * name the state to go to. In each case the order of hitting, enabling the machine and stepping
 * the world is what is being tested, because a transition may or may not count a hit from before
 * it was live. The last test follows a falling shield through a preview and back into real time.
 */
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/combat/FightScene.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"

namespace fight_test {
namespace {

using NPCReactionsTest = FightFixture;

bool Falling(const Humanoid& humanoid) {
    return humanoid.Body()->Animator()->GetCurrentStateInfo(0).IsTag("Fall");
}

// Looks up the ignore flag for this one pair of body colliders, so it says nothing of how the
// enemy collides with anything else.
bool PassesThroughTheHero(const NPCPrefab& enemy) {
    return engine::Physics::GetIgnoreCollision(*enemy.Body()->Collider(),
                                               *FightFixture::Hero().Body()->Collider());
}

TEST_F(NPCReactionsTest, AHitMakesTheEnemyFallAndPassThroughTheHeroForTwoSeconds) {
    // Three health, so that one hit leaves the enemy alive and shows the fall instead of the
    // death.
    Load({Enemy("Foe", {0, 0, 4}, Health(3))});
    const NPCPrefab& foe = EnemyNamed("Foe");
    foe.StateMachine()->EnableStateMachine();
    world.Step();
    ASSERT_FALSE(PassesThroughTheHero(foe));

    foe.Body()->ApplyDamage(1.0f);
    world.Step(2);
    EXPECT_TRUE(Falling(foe));
    EXPECT_FALSE(InState(foe, "Death"));
    EXPECT_TRUE(PassesThroughTheHero(foe));
    world.Step(110);  // 1.9 s after the hit
    EXPECT_TRUE(PassesThroughTheHero(foe));
    // 112 frames have passed since the hit, about 1.87 s; these 12 bring it to 124, about 2.07 s,
    // so the two checks stand on either side of the two-second mark.
    world.Step(12);
    EXPECT_FALSE(PassesThroughTheHero(foe));
}

TEST_F(NPCReactionsTest, TwoHitsInOneFrameAreOneFallAndALossUnseenIsAFallOnceLive) {
    struct Case {
        const char* name;
        bool hitBeforeStart;
    };
    for (const Case& c : {Case{"two hits in one frame", false}, Case{"a hit before the machine ran", true}}) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load({Enemy("Foe", {0, 0, 4}, Health(5))});
        const NPCPrefab& foe = EnemyNamed("Foe");
        // Health is already down when the machine starts, and the enemy must still fall for it.
        if (c.hitBeforeStart) foe.Body()->ApplyDamage(1.0f);
        foe.StateMachine()->EnableStateMachine();
        caseWorld.Step();
        if (!c.hitBeforeStart) {
            // No frame passes between the two hits, so the machine sees them as a single loss of 2
            // health.
            foe.Body()->ApplyDamage(1.0f);
            foe.Body()->ApplyDamage(1.0f);
        }
        // One fall: once begun, its clip runs on without starting over.
        float last = -1.0f;
        int falling = 0;
        for (int frame = 0; frame < 120; ++frame) {
            caseWorld.Step();
            const engine::AnimatorStateInfo now = foe.Body()->Animator()->GetCurrentStateInfo(0);
            if (!now.IsTag("Fall")) continue;
            ++falling;
            // A second fall would start the clip again and drop its time, which breaks the strict
            // rise.
            EXPECT_GT(now.NormalizedTime(), last) << "frame " << frame;
            last = now.NormalizedTime();
        }
        // Without this the loop would also pass if the enemy never fell at all.
        EXPECT_GT(falling, 30);
        EXPECT_TRUE(InState(foe, "Recover"));
    }
}

/// The enemy "Jumper", whose machine only idles and rebounds: a hit while it idles makes it jump
/// 2 units back and 0.5 up, for half a second, and then idle again.
json Jumper() {
    // The jump curve rises from 0 to 1 at half time and returns to 0, so scaled by the height it
    // peaks at 0.5. The rebound curve ends at 1, which scaled by the length gives the full 2
    // units. A speed of 2 makes the whole move last 1 / 2 = 0.5 s.
    const json reboundFields = {{"_npc", Ref("Jumper/root")},
                                {"_jumpCurve", {{0, 0}, {0.5, 1}, {1, 0}}},
                                {"_reboundCurve", {{0, 0.3}, {1, 1}}},
                                {"_speed", 2.0},
                                {"_height", 0.5},
                                {"_length", 2.0},
                                {"_transitions", {Ref("landed")}}};
    // A loop of two states: a hit leads from idling to the rebound, and landing leads back to
    // idling. States and transitions are disabled in the scene so that none of them acts before
    // the machine turns it on.
    const json children = {
        {{"id", "jumpIdle"},
         {"name", "JumpIdle"},
         {"components",
          {{{"type", "IdleState"}, {"enabled", false}, {"fields", {{"_transitions", {Ref("hurt")}}}}}}},
         {"children",
          {{{"id", "hurt"},
            {"name", "Hurt"},
            {"components",
             {{{"type", "NPCReboundTransition"},
               {"enabled", false},
               {"fields", {{"_targetState", Ref("rebound")}, {"_container", Ref("Jumper/body")}}}}}}}}}},
        {{"id", "rebound"},
         {"name", "Rebound"},
         {"components", {{{"type", "NPCReboundState"}, {"enabled", false}, {"fields", reboundFields}}}},
         {"children",
          {{{"id", "landed"},
            {"name", "Landed"},
            {"components",
             {{{"type", "IdleTransition"},
               {"enabled", false},
               {"fields", {{"_targetState", Ref("jumpIdle")}}}}}}}}}}};
    // Five health keeps the hit from killing it, and the replaced first state sends the prefab's
    // machine into the loop above.
    json jumper = Enemy("Jumper", {0, 0, 4},
                        {{"health", {{"fields", {{"_health", 5}}}}},
                         {"stateMachine", {{"fields", {{"_firstState", Ref("jumpIdle")}}}}}});
    // Facing +z makes backwards -z, which is the direction the test measures.
    jumper["rotation"] = {0, 0, 0};
    jumper["children"] = children;
    return jumper;
}

TEST_F(NPCReactionsTest, AReboundJumpsBackOnlyForAHitWhileItsTransitionIsLive) {
    struct Case {
        const char* name;
        bool hitWhileLive;
    };
    for (const Case& c : {Case{"hit while it idles", true}, Case{"hit before its machine ran", false}}) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load({Jumper()});
        const NPCPrefab& jumper = EnemyNamed("Jumper");
        jumper.Body()->Rigidbody()->SetIsKinematic(true);  // only the rebound moves it
        const glm::vec3 start = jumper.Body()->GetTransform().Position();
        // Unlike the fall, which makes up for a loss it did not see, the rebound must ignore a hit
        // from before its transition was live.
        if (!c.hitWhileLive) jumper.Body()->ApplyDamage(1.0f);
        jumper.StateMachine()->EnableStateMachine();
        // The first frame brings the idle state and its transition to life; a hit before it would
        // count as an early one.
        caseWorld.Step();
        if (c.hitWhileLive) jumper.Body()->ApplyDamage(1.0f);

        float highest = start.y;
        // One second is twice the length of the jump, so it has landed by the end; the highest
        // point has to be gathered on the way because it is gone by then.
        for (int frame = 0; frame < 60; ++frame) {
            caseWorld.Step();
            highest = std::max(highest, jumper.Body()->GetTransform().Position().y);
        }
        const glm::vec3 end = jumper.Body()->GetTransform().Position();
        if (c.hitWhileLive) {
            // From z = 4 the landing is expected near z = 2, with sideways drift held to a
            // thousandth.
            EXPECT_NEAR(end.z, start.z - 2.0f, 0.25f) << "it lands behind where it stood";
            EXPECT_NEAR(end.x, start.x, 1e-3f);
            EXPECT_GT(highest, start.y + 0.2f) << "it jumps";
            EXPECT_LT(end.y, start.y + 0.1f) << "and comes down";
        } else {
            EXPECT_LT(glm::distance(end, start), 1e-3f);
        }
        // Holds in both cases: after a hit while live it has come back here, and after an early
        // hit it never left.
        EXPECT_TRUE(On<StateMachines::State>("JumpIdle")->IsActiveAndEnabled()) << "it idles again";
    }
}

/// An enemy called "Bearer" carrying a shield called "Shield", with a machine that drops it as soon as
/// it starts.
json ShieldBearer() {
    // The shield starts as a trigger without a rigidbody, so while carried it neither falls nor
    // blocks anything; both have to change when it is dropped.
    const json shield = {
        {"id", "shield"},
        {"name", "Shield"},
        {"layer", "NPC"},
        {"position", {0, -0.3, 0.1}},
        {"components",
         {{{"type", "Shield"}, {"fields", {{"_collider", Ref("shield")}}}},
          {{"type", "BoxCollider"}, {"fields", {{"_isTrigger", true}, {"_size", {0.5, 0.6, 0.06}}}}}}}};
    // No transitions lead out, so the machine stays here once the shield is gone.
    const json drop = {
        {"id", "drop"},
        {"name", "Drop"},
        {"components",
         {{{"type", "NPCDropShieldState"},
           {"enabled", false},
           {"fields",
            {{"_npc", Ref("Bearer/root")}, {"_shield", Ref("shield")}, {"_transitions", json::array()}}}}}}};
    // The machine starts in a separate waiting state, so that the drop is reached through its
    // transition as well as tested as a state.
    const json wait = {
        {"id", "wait"},
        {"name", "Wait"},
        {"components",
         {{{"type", "IdleState"}, {"enabled", false}, {"fields", {{"_transitions", {Ref("now")}}}}}}},
        {"children",
         {{{"id", "now"},
           {"name", "Now"},
           {"components",
            {{{"type", "NPCDropShieldTransition"},
              {"enabled", false},
              {"fields", {{"_targetState", Ref("drop")}}}}}}}}}};
    json bearer =
        Enemy("Bearer", {0, 0, 4}, {{"stateMachine", {{"fields", {{"_firstState", Ref("wait")}}}}}});
    bearer["children"] = {wait, drop, shield};
    return bearer;
}

/// Loads the bearer and puts its shield in its left hand, as a prefab would place it.
engine::GameObject& LoadShieldBearer(FightFixture& fixture) {
    // The arm comes with the enemy's prefab and is found by name, so the shield can be attached
    // only after the scene is loaded.
    fixture.Load({ShieldBearer()});
    engine::GameObject& held = *Named("Shield");
    held.GetTransform().SetParent(
        &Named(FightFixture::EnemyNamed("Bearer").GetGameObject(), "lowerArmLeft")->GetTransform(), false);
    engine::World::Current().Step();
    return held;
}

TEST_F(NPCReactionsTest, ADroppedShieldLeavesTheHandAndFallsToTheFloor) {
    engine::GameObject& held = LoadShieldBearer(*this);
    const NPCPrefab& enemy = EnemyNamed("Bearer");
    ASSERT_TRUE(held.GetComponent<engine::Collider>()->IsTrigger());

    enemy.StateMachine()->EnableStateMachine();
    world.Step(120);

    // It leaves the arm but stays under the enemy's root, which is how a preview copy of the enemy
    // comes to include it.
    EXPECT_EQ(held.GetTransform().Parent(), &enemy.GetTransform());
    // As a trigger it would drop straight through the floor.
    EXPECT_FALSE(held.GetComponent<engine::Collider>()->IsTrigger());
    ASSERT_NE(held.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_LT(held.GetTransform().Position().y, 0.4f) << "it lies on the floor";
    // The lower bound catches a shield that sinks through the floor.
    EXPECT_GT(held.GetTransform().Position().y, -0.05f);
}

TEST_F(NPCReactionsTest, AShieldFallingWhenTheFingerGoesDownFreezesWithTheRealWorldAndFallsInThePreview) {
    engine::GameObject& held = LoadShieldBearer(*this);
    const NPCPrefab& enemy = EnemyNamed("Bearer");
    enemy.StateMachine()->EnableStateMachine();
    // Three frames are enough to let go of the shield but not for it to land.
    world.Step(3);
    ASSERT_NE(held.GetComponent<engine::Rigidbody>(), nullptr) << "let go of";
    const float dropped = held.GetTransform().Position().y;
    // Being above 0.4 now is what makes the later checks below 0.4 proof of a fall.
    ASSERT_GT(dropped, 0.4f) << "still in the air";

    StartPreview();
    // Read after the preview has begun, so any movement up to that moment is not counted against
    // the freeze.
    const float frozenAt = held.GetTransform().Position().y;
    world.Step(60);
    EXPECT_NEAR(held.GetTransform().Position().y, frozenAt, 1e-3f) << "the real shield waits with its world";
    // Two shields now bear the same name, so the search is limited to the enemy's copy.
    engine::GameObject* copy = Named(CopyOf<NPCPrefab>("Bearer")->GetGameObject(), "Shield");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Layer(), engine::World::Current().Settings().NameToLayer("Shadow"));
    EXPECT_LT(copy->GetTransform().Position().y, 0.4f) << "its preview copy shows it on the floor";

    // Normal time scale and fixed step mean the finger is up: the preview ends and the real shield
    // goes on falling from where it froze.
    PhysicalEnvironment::SetPrimaryFlow({1.0f, 0.02f});
    world.Step(120);
    EXPECT_LT(held.GetTransform().Position().y, 0.4f) << "and the real one follows once the finger lifts";
    EXPECT_GT(held.GetTransform().Position().y, -0.05f);
}

}  // namespace
}  // namespace fight_test
