#include <gtest/gtest.h>

#include <string>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Transition.h"
#include "game/npc/NpcScene.h"
#include "game/npc/chase/NPCFollowTargetTransition.h"
#include "game/npc/patrol/NPCPathFollowTransition.h"
#include "game/npc/patrol/NPCStarter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace npc_test {
namespace {

using StateMachines::Humanoids::NPC::Transition::PathFollow::NPCPathFollowTransition;

// One enemy of the prefab standing at the origin (its machine never started: its starter is off),
// the hero standing wherever a test pins it, and the enemy's two ways between patrol and chase
// switched on by hand. The prefab starts a chase at 5 m or less and goes back to the patrol beyond 7.
struct NpcTransitionTest : NpcScene {
    NPCPrefab* enemy = nullptr;

    void SetUp() override {
        Load({Enemy("Guard", 0, 0, 0, {{0, 0}, {0, 1}})});
        enemy = EnemyNamed("Guard");
        ASSERT_NE(enemy, nullptr);
        enemy->GetGameObject().GetComponent<NPCStarter>()->SetEnabled(false);
        SpawnHero(6, 0);
        AnnounceHero();
        PinBody(*enemy, {0, 0, 0});
        PinBody(*hero, {6, 0, 0});
        hero->StateMachine()->EnableStateMachine();
    }

    template <class T>
    static StateMachines::Transition* TransitionOf(const NPCPrefab& npc) {
        std::vector<T*> found;
        npc.GetGameObject().GetComponentsInChildren<T>(found, true);
        return found.empty() ? nullptr : found.front();
    }
    StateMachines::Transition* Chase(const NPCPrefab& npc) const {
        return TransitionOf<NPCFollowTargetTransition>(npc);
    }
    StateMachines::Transition* Patrol(const NPCPrefab& npc) const {
        return TransitionOf<NPCPathFollowTransition>(npc);
    }
};

// The chase begins at most its distance away; the patrol comes back only strictly beyond its own.
// A preview copy measures to the preview hero instead, with the same limits.
struct DistanceCase {
    const char* name;
    bool chase;
    bool preview;
    float distance;
    bool fires;
};

class NpcDistanceTest : public NpcTransitionTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(NpcDistanceTest, FiresOnlyOnTheRightSideOfItsDistance) {
    const DistanceCase& c = GetParam();
    StateMachines::Transition* transition = c.chase ? Chase(*enemy) : Patrol(*enemy);
    ASSERT_NE(transition, nullptr);
    if (!c.preview) PinBody(*hero, {c.distance, 0, 0});
    transition->SetEnabled(true);
    if (c.preview) {
        // The finger goes down: the world slows, the preview copies are made with the transition on.
        shadow_test::ShadowFixture::SlowPrimary(0.2f);
        CharacterPrefab* previewHero = ShadowContainer::Instance()->Character();
        ASSERT_NE(previewHero, nullptr);
        std::vector<NPCPrefab*> copies;
        ShadowContainer::Instance()->GetGameObject().GetComponentsInChildren<NPCPrefab>(copies);
        ASSERT_EQ(copies.size(), 1u);
        PinBody(*copies[0], {0, 0, 0});
        PinBody(*previewHero, {c.distance, 0, 0});
        PinBody(*hero, {c.chase ? 20.0f : 0.5f, 0, 0});  // the real hero says the opposite
        transition = c.chase ? Chase(*copies[0]) : Patrol(*copies[0]);
    }
    Run(1.0f);
    EXPECT_EQ(transition->Need(), c.fires) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, NpcDistanceTest,
    ::testing::Values(DistanceCase{"chase at exactly 5", true, false, 5.0f, true},
                      DistanceCase{"chase just beyond 5", true, false, 5.01f, false},
                      DistanceCase{"patrol at exactly 7", false, false, 7.0f, false},
                      DistanceCase{"patrol just beyond 7", false, false, 7.01f, true},
                      DistanceCase{"preview chase at exactly 5", true, true, 5.0f, true},
                      DistanceCase{"preview chase just beyond 5", true, true, 5.01f, false},
                      DistanceCase{"preview patrol at exactly 7", false, true, 7.0f, false},
                      DistanceCase{"preview patrol just beyond 7", false, true, 7.01f, true}));

// The distance is looked at every 0.3 s of game time from the transition's switching on: a hero
// stepping into reach right after a look is seen at the next one, later under slow motion.
struct CadenceCase {
    float timeScale;
    int framesToNextLook;  // frames of 1/60 s until 0.3 s of game time have passed
};

class NpcCadenceTest : public NpcTransitionTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(NpcCadenceTest, LooksEveryThreeTenthsOfASecondOfGameTime) {
    engine::Time::SetTimeScale(GetParam().timeScale);
    StateMachines::Transition* chase = Chase(*enemy);
    chase->SetEnabled(true);  // the first look, at 6 m, says no
    EXPECT_FALSE(chase->Need());
    world.Step(1);
    PinBody(*hero, {4, 0, 0});
    world.Step(GetParam().framesToNextLook - 2);
    EXPECT_FALSE(chase->Need()) << "it looked before 0.3 s had passed";
    world.Step(2);
    EXPECT_TRUE(chase->Need());
    engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, NpcCadenceTest,
                         ::testing::Values(CadenceCase{1.0f, 18}, CadenceCase{0.5f, 36}));

TEST_F(NpcTransitionTest, NoChaseUntilTheHeroPlaysAndNoneAfterItsDeath) {
    hero->StateMachine()->DisableStateMachine();  // still in the menu
    PinBody(*hero, {3, 0, 0});
    StateMachines::Transition* chase = Chase(*enemy);
    chase->SetEnabled(true);
    Run(1.0f);
    EXPECT_FALSE(chase->Need());
    hero->StateMachine()->EnableStateMachine();  // the menu closes
    Run(0.32f);
    EXPECT_TRUE(chase->Need());

    chase->SetEnabled(false);
    hero->StateMachine()->SetEnabled(false);  // dead: its machine component is switched off
    chase->SetEnabled(true);
    Run(1.0f);
    EXPECT_FALSE(chase->Need());
}

}  // namespace
}  // namespace npc_test
