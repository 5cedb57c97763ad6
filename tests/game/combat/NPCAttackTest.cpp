#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FightScene.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/Sword.h"
#include "platform/core/World.h"

namespace fight_test {
namespace {

using NPCAttackTest = FightFixture;

/// A fist of the enemy called "Foe", waiting far from everybody: a static trigger that the test
/// carries into the hero.
json Fist(const std::string& name) {
    return {{"id", name},
            {"name", name},
            {"layer", "NPC"},
            {"position", {10, 1, 10}},
            {"components",
             {{{"type", "Hand"}, {"fields", {{"_demage", 1.0}}}},
              {{"type", "SphereCollider"}, {"fields", {{"_isTrigger", true}, {"_radius", 0.12}}}}}}};
}

/// The enemy "Foe" fighting with the fists `fists` instead of its sword.
json FistFighter(const std::vector<std::string>& fists, float health = 1.0f) {
    json weapons = json::array();
    for (const std::string& fist : fists) weapons.push_back(Ref(fist));
    json overrides = Health(health);
    overrides["npcAttack"] = {{"fields", {{"_weapons", weapons}}}};
    return Enemy("Foe", {0, 0, 3}, overrides);
}

/// Holds the enemy's animator in `state` (no events fire while it stands still) and opens or
/// closes its strike as the clip's events would.
void Hold(const NPCPrefab& enemy, const char* state, bool open) {
    engine::Animator& animator = *enemy.Body()->Animator();
    animator.SetSpeed(0.0f);
    animator.Play(state);
    NPCAttack& attack = dynamic_cast<NPCAttack&>(*enemy.Body()->NpcAttack());
    if (open)
        attack.StartAttack();
    else
        attack.FinishAttack();
}

/// Puts the objects `names` on the hero's chest at once, lets a frame pass, then takes them away
/// again.
void Touch(const std::vector<std::string>& names) {
    const glm::vec3 chest = FightFixture::Hero().Body()->GetTransform().Position() + glm::vec3(0, 1.2f, 0);
    for (const std::string& name : names) Named(name)->GetTransform().SetPosition(chest);
    engine::World::Current().Step();
    for (const std::string& name : names) Named(name)->GetTransform().SetPosition({10, 1, 10});
    engine::World::Current().Step();
}

TEST_F(NPCAttackTest, AFistHurtsTheHeroOnlyDuringAnOpenStrikeOfALivingEnemyInAnAttackState) {
    struct Case {
        const char* name;
        const char* state;
        bool open;
        float enemyHealth;
        float heroAfter;
    };
    const Case cases[] = {
        {"an open strike", "Attack0", true, 1.0f, 0.0f},
        {"the other attack clip", "Attack1", true, 1.0f, 0.0f},
        {"a closed strike", "Attack0", false, 1.0f, 1.0f},
        {"a strike opened outside an attack state", "Idle", true, 1.0f, 1.0f},
        {"a dead enemy's strike", "Attack0", true, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load({FistFighter({"Fist"}, c.enemyHealth)}, {Fist("Fist")});
        Hold(EnemyNamed("Foe"), c.state, c.open);
        Touch({"Fist"});
        EXPECT_FLOAT_EQ(HealthOf(Hero()), c.heroAfter);
    }
}

TEST_F(NPCAttackTest, AStrikeOpenedOutsideAnAttackStateStaysOpenForTheAttackThatFollows) {
    Load({FistFighter({"Fist"})}, {Fist("Fist")});
    Hold(EnemyNamed("Foe"), "Idle", true);
    Touch({"Fist"});
    ASSERT_FLOAT_EQ(HealthOf(Hero()), 1.0f);

    EnemyNamed("Foe").Body()->Animator()->Play("Attack1");
    Touch({"Fist"});
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 0.0f);
}

TEST_F(NPCAttackTest, AStrikeLandsOneHitEvenWithTwoFistsInTheHeroAtOnceAndAgainOnlyOnceReopened) {
    Load({FistFighter({"Left", "Right"})}, {Fist("Left"), Fist("Right")});
    Hero().Body()->HealthContainer()->SetHealth(3.0f);
    int hits = 0;
    Hero().Body()->AppDamage.Subscribe([&] { ++hits; });
    Hold(EnemyNamed("Foe"), "Attack0", true);

    Touch({"Left", "Right"});
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 2.0f);
    EXPECT_EQ(hits, 1);
    Touch({"Right"});
    EXPECT_EQ(hits, 1) << "the strike closed with its hit";

    Hold(EnemyNamed("Foe"), "Attack0", true);
    Touch({"Right"});
    EXPECT_EQ(hits, 2);
}

TEST_F(NPCAttackTest, AnEnemyStruckByTheHeroNeverHurtsAgain) {
    Load({FistFighter({"Fist"}, 3.0f)}, {Fist("Fist")});
    const NPCPrefab& foe = EnemyNamed("Foe");
    Walk(foe, {0, 0, 0.9f});
    Walk(foe, {0, 0, 3});
    ASSERT_FLOAT_EQ(HealthOf(foe), 2.0f);

    for (const char* state : {"Attack0", "Attack1", "Attack0"}) {
        Hold(foe, state, true);
        Touch({"Fist"});
    }
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 1.0f);
}

TEST_F(NPCAttackTest, APreviewCopysSwordNeverHurtsWhileTheRealOneDoes) {
    Load({Enemy("Foe", {0, 0, 3})});
    StartPreview();
    NPCPrefab* copy = CopyOf<NPCPrefab>("Foe");
    ASSERT_NE(copy, nullptr);
    // The copy's own sword, not the real one's.
    Sword* copySword = copy->GetGameObject().GetComponentInChildren<Sword>();
    Sword* realSword = EnemyNamed("Foe").GetGameObject().GetComponentInChildren<Sword>();
    ASSERT_NE(copySword, realSword);
    copySword->GetGameObject().SetName("CopySword");
    realSword->GetGameObject().SetName("RealSword");

    // The copy's blade goes through the real hero; the preview hero's layer never meets it at all.
    Hold(*copy, "Attack0", true);
    Touch({"CopySword"});
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 1.0f);

    Hold(EnemyNamed("Foe"), "Attack0", true);
    Touch({"RealSword"});
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 0.0f);
}

}  // namespace
}  // namespace fight_test
