/*
 * Pins down when the hero's blows land, in the real world and in the preview. The tests load a
 * small scene, carry bodies into the hero's reach with Walk, then read health, the playing
 * animation or a count of sound requests. Walk steps the world as it moves a body, so a blow can
 * land before it returns. Preview copies can be looked up only once StartPreview has run.
 */
#include <string>

#include <gtest/gtest.h>

#include "FightScene.h"
#include "game/combat/CharacterSoundAttack.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"

namespace fight_test {
namespace {

using CharacterAttackTest = FightFixture;

TEST_F(CharacterAttackTest, AnEnemyRunningIntoTheHeroIsStruckOnceAndTheSwingFollowsItsHeight) {
    struct Case {
        const char* name;
        float height;  // of the enemy's feet above the hero's
        const char* swing;
    };
    // The lower case keeps the choice from resting on distance alone: 0.3 above expects Attack0,
    // but 0.3 below expects Attack1, the same as level.
    const Case cases[] = {
        {"level with the hero", 0.0f, "Attack1"},
        {"a little higher", 0.3f, "Attack0"},
        {"lower", -0.3f, "Attack1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Load and Walk act on the current world, which this one is for the length of the case, so
        // no case inherits the wounds or the swing of the one before.
        engine::World caseWorld;
        Load({Enemy("Foe", {0, c.height, 4}, Health(3))});
        const NPCPrefab& foe = EnemyNamed("Foe");

        // The body is kinematic while walked, so it holds the case's height instead of dropping to
        // the floor. From z 4 to 0.9 at 4 units a second takes about 47 steps.
        Walk(foe, {0, c.height, 0.9f});
        caseWorld.Step(2);

        EXPECT_FLOAT_EQ(HealthOf(foe), 2.0f);
        EXPECT_EQ(Playing(Hero()), c.swing);
        EXPECT_FLOAT_EQ(HealthOf(Hero()), 1.0f) << "the hero is not hurt by its own blow";
    }
}

TEST_F(CharacterAttackTest, AnEnemyStayingInReachIsHitOnceAndComingBackIsHitAgain) {
    Load({Enemy("Foe", {0, 0, 4}, Health(5))});
    const NPCPrefab& foe = EnemyNamed("Foe");

    Walk(foe, {0, 0, 0.9f});
    world.Step(120);
    EXPECT_FLOAT_EQ(HealthOf(foe), 4.0f) << "two seconds in reach are one hit";

    // Health goes 5, 4, still 4 on leaving, then 3 on the return. No extra step is needed before
    // these checks, because the blow lands while Walk is stepping.
    Walk(foe, {0, 0, 3});
    EXPECT_FLOAT_EQ(HealthOf(foe), 4.0f) << "leaving is no hit";
    Walk(foe, {0, 0, 0.9f});
    EXPECT_FLOAT_EQ(HealthOf(foe), 3.0f);
}

TEST_F(CharacterAttackTest, ThePreviewHeroStrikesOnlyPreviewEnemiesAndNoBlowCrossesBetweenTheWorlds) {
    Load({Enemy("Foe", {0, 0, 4}, Health(3)), Enemy("Other", {-5, 0, 4}, Health(3))});
    StartPreview();
    // Copies are found by their "(Shadow)" name, which exists only after the world has been slowed
    // and stepped.
    CharacterPrefab* previewHero = CopyOf<CharacterPrefab>("Hero");
    NPCPrefab* previewFoe = CopyOf<NPCPrefab>("Foe");
    NPCPrefab* previewOther = CopyOf<NPCPrefab>("Other");
    ASSERT_NE(previewHero, nullptr);
    ASSERT_NE(previewFoe, nullptr);
    ASSERT_NE(previewOther, nullptr);
    const int shadow = engine::World::Current().Settings().NameToLayer("Shadow");
    ASSERT_EQ(previewFoe->Body()->GetGameObject().Layer(), shadow);

    // A preview enemy meets the preview hero, which stands where the real one does.
    Walk(*previewFoe, {0, 0, 0.9f});
    world.Step(2);
    EXPECT_FLOAT_EQ(HealthOf(*previewFoe), 2.0f);
    EXPECT_EQ(Playing(*previewHero), "Attack1");
    EXPECT_FLOAT_EQ(HealthOf(EnemyNamed("Foe")), 3.0f) << "the real enemy is untouched";
    EXPECT_EQ(Playing(Hero()), "Idle") << "the real hero does not swing at a preview";

    // With the preview hero gone ahead, a real enemy runs into it and a preview enemy into the real
    // hero: nothing happens to anybody.
    Walk(*previewHero, {-5, 0, 0});
    // A second lets the swing at the first preview enemy finish; otherwise the Idle checks below
    // could see that old blow.
    world.Step(60);
    Walk(EnemyNamed("Other"), {-5, 0, 0.9f});
    // The pairs are crossed on purpose: the real enemy stands before the preview hero at x -5, and
    // its copy before the real hero at the origin.
    Walk(*previewOther, {0, 0, 0.9f});
    world.Step(2);
    EXPECT_FLOAT_EQ(HealthOf(EnemyNamed("Other")), 3.0f);
    EXPECT_FLOAT_EQ(HealthOf(*previewOther), 3.0f);
    EXPECT_EQ(Playing(Hero()), "Idle");
    EXPECT_EQ(Playing(*previewHero), "Idle");
}

TEST_F(CharacterAttackTest, TheBlowsSoundIsAskedForByTheAttackClip) {
    Load({Enemy("Foe", {0, 0, 4}, Health(3))});
    auto* sound = Hero().Body()->GetComponent<CharacterSoundAttack>();
    ASSERT_NE(sound, nullptr);
    int asked = 0;
    // Subscribed before the walk, so a request made while the enemy is still moving is counted
    // too.
    sound->OutputtingSound.Subscribe([&] { ++asked; });

    Walk(EnemyNamed("Foe"), {0, 0, 0.9f});
    world.Step(60);

    EXPECT_EQ(asked, 1) << "one swing, one sound";
}

TEST_F(CharacterAttackTest, AnEnemyCutDownDrawsNoMoreBlowsWhenTheHeroRunsOverItAgain) {
    // One blow takes 1 health, so an enemy with 1 falls to the first.
    Load({Enemy("Foe", {0, 0, 4}, Health(1))});
    const NPCPrefab& foe = EnemyNamed("Foe");
    Walk(foe, {0, 0, 0.9f});
    world.Step(120);
    ASSERT_FLOAT_EQ(HealthOf(foe), 0.0f);
    ASSERT_EQ(Playing(Hero()), "Idle") << "the swing that felled it is over";

    // The hero's run carries it out of reach of the body and back over it, twice.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        Walk(foe, {0, 0, 3});
        Walk(foe, {0, 0, 0.9f});
        // The same two steps in which the first test already sees a swing, so a blow at the corpse
        // would show here.
        world.Step(2);
        EXPECT_FLOAT_EQ(HealthOf(foe), 0.0f) << "a corpse takes no blow";
        EXPECT_EQ(Playing(Hero()), "Idle") << "the hero does not swing at a corpse";
    }
}

TEST_F(CharacterAttackTest, AFallenHeroStrikesNoMoreInEitherWorld) {
    struct Case {
        const char* name;
        bool preview;
    };
    const Case cases[] = {{"the real hero", false}, {"the preview hero", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load({Enemy("Foe", {0, 0, 4}, Health(3))});
        if (c.preview) StartPreview();
        CharacterPrefab* hero = c.preview ? CopyOf<CharacterPrefab>("Hero") : &Hero();
        NPCPrefab* foe = c.preview ? CopyOf<NPCPrefab>("Foe") : &EnemyNamed("Foe");
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(foe, nullptr);
        // The hero starts with 1 health, as the first test shows, so this damage is exactly enough
        // to fell it.
        hero->Body()->ApplyDamage(1.0f);
        ASSERT_LE(HealthOf(*hero), 0.0f);

        // The enemy walks into the attack volume the fallen body still carries.
        Walk(*foe, {0, 0, 0.9f});
        caseWorld.Step(2);

        EXPECT_FLOAT_EQ(HealthOf(*foe), 3.0f);
        // rfind with position 0 returns 0 only when the name begins with "Attack", so both Attack0
        // and Attack1 are ruled out.
        EXPECT_NE(Playing(*hero).rfind("Attack", 0), 0u) << "no swing from the ground";
    }
}

}  // namespace
}  // namespace fight_test
