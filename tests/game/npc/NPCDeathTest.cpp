/*
 * Kills enemies by damaging their bodies directly and checks what death leaves behind, for the
 * real enemy and for its preview copy. A hit passes from the body's health to the state machine,
 * which enters its death state, and then to the animator, whose clip shows a frame later; the
 * tests step the world between these checks for that reason. The real enemy ends up switched off,
 * while a copy must keep its preview look and leave the real one untouched.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/combat/FightScene.h"
#include "game/npc/death/DeathParameters.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Assets.h"
#include "platform/core/ProjectSettings.h"

namespace fight_test {
namespace {

using NPCDeathTest = FightFixture;

bool Dying(const Humanoid& humanoid) {
    return humanoid.Body()->Animator()->GetCurrentStateInfo(0).IsTag("Death");
}

TEST_F(NPCDeathTest, OnlyTheHitThatTakesHealthToZeroKills) {
    struct Case {
        float health;
        bool dies;
    };
    // The hit takes 1: 3 leaves 2 and the enemy lives, 1 leaves exactly 0 and 0.5 goes below zero,
    // and both of those die.
    for (const Case& c : {Case{3.0f, false}, Case{1.0f, true}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.health);
        engine::World caseWorld;
        Load({Enemy("Foe", {0, 0, 4}, Health(c.health))});
        const NPCPrefab& foe = EnemyNamed("Foe");
        foe.StateMachine()->EnableStateMachine();
        caseWorld.Step();
        foe.Body()->ApplyDamage(1.0f);
        // One frame for the machine to change state and another for the animator to take up the
        // clip.
        caseWorld.Step(2);
        EXPECT_EQ(InState(foe, "Death"), c.dies);
        EXPECT_EQ(Dying(foe), c.dies);
        EXPECT_EQ(foe.StateMachine()->Enabled(), !c.dies);
    }
}

TEST_F(NPCDeathTest, ADeadEnemyLiesGrayAndStillOffTheEnemiesLayerAndGetsNoMorePreview) {
    Load({Enemy("Foe", {0, 0, 4})});
    const NPCPrefab& foe = EnemyNamed("Foe");
    // Read before the hit, so that the clip number found in the animator afterwards can be
    // compared with a choice made while the enemy lived.
    const float chosen = foe.GetComponent<DeathParameters>()->Value();
    EXPECT_TRUE(chosen == 0.0f || chosen == 1.0f) << chosen;
    foe.StateMachine()->EnableStateMachine();
    world.Step();

    foe.Body()->ApplyDamage(1.0f);
    world.Step();

    ASSERT_TRUE(InState(foe, "Death"));
    EXPECT_FALSE(foe.StateMachine()->Enabled());
    EXPECT_FALSE(foe.Enabled()) << "the enemy itself is switched off";
    Body& body = *foe.Body();
    EXPECT_EQ(body.GetGameObject().Layer(), engine::World::Current().Settings().NameToLayer("Default"));
    EXPECT_TRUE(body.Collider()->IsTrigger());
    // A trigger no longer rests on the floor, so being kinematic is what keeps the body from
    // sinking through it.
    EXPECT_TRUE(body.Rigidbody()->IsKinematic());
    const engine::Material* gray = engine::Assets::Load<engine::Material>("Material/Gray");
    // Compares pointers: each renderer must use the gray asset itself, not a copy of it.
    for (const auto& renderer : foe.Renderer()) EXPECT_EQ(renderer->SharedMaterial(), gray);
    world.Step();
    EXPECT_EQ(body.Animator()->GetInteger("Number"), static_cast<int>(chosen));
    EXPECT_TRUE(Dying(foe));

    // Later blows and a preview change nothing.
    const glm::vec3 lying = body.GetTransform().Position();
    body.ApplyDamage(1.0f);
    StartPreview();
    // Three seconds is long enough for a slow slide or a restarted state to show.
    world.Step(180);
    EXPECT_TRUE(InState(foe, "Death"));
    EXPECT_TRUE(Dying(foe));
    EXPECT_EQ(CopyOf<NPCPrefab>("Foe"), nullptr);
    EXPECT_LT(glm::distance(body.GetTransform().Position(), lying), 1e-3f);
}

TEST_F(NPCDeathTest, APreviewCopyDiesTheRealEnemysDeathOnItsPreviewLayerAndStaysSeeThrough) {
    Load({Enemy("Foe", {0, 0, 4})});
    const NPCPrefab& foe = EnemyNamed("Foe");
    foe.StateMachine()->EnableStateMachine();
    world.Step();
    StartPreview();
    NPCPrefab* copy = CopyOf<NPCPrefab>("Foe");
    ASSERT_NE(copy, nullptr);
    const int shadow = engine::World::Current().Settings().NameToLayer("Shadow");
    // As the preview shows it, each renderer a little see-through.
    std::vector<float> alphas;
    for (const auto& renderer : copy->Renderer()) {
        // Each renderer gets its own alpha, 0.50, 0.52, 0.54 and so on, so that a value lost or
        // swapped between renderers is noticed.
        const float alpha = 0.5f + 0.02f * static_cast<float>(alphas.size());
        renderer->GetMaterial()->SetColor({1, 1, 1, alpha});
        alphas.push_back(alpha);
    }

    copy->Body()->ApplyDamage(1.0f);
    world.Step(2);

    EXPECT_TRUE(InState(*copy, "Death"));
    EXPECT_TRUE(Dying(*copy));
    // The copy must use the number held by the real enemy, otherwise the preview would show a
    // different death from the one to come.
    EXPECT_EQ(copy->Body()->Animator()->GetInteger("Number"),
              static_cast<int>(foe.GetComponent<DeathParameters>()->Value()));
    // Unlike the real body, which moves to the Default layer, the copy has to stay on the
    // preview's layer.
    EXPECT_EQ(copy->Body()->GetGameObject().Layer(), shadow);
    const engine::Material* gray = engine::Assets::Load<engine::Material>("Material/Gray");
    for (size_t i = 0; i < alphas.size(); ++i) {
        engine::Renderer& renderer = *copy->Renderer()[i];
        EXPECT_EQ(renderer.SharedMaterial(), gray);
        // The assigned material is the plain gray, but what is drawn combines gray's colour with
        // the alpha this renderer had before death.
        EXPECT_FLOAT_EQ(renderer.DrawnMaterial()->Color().a, alphas[i]);
        EXPECT_FLOAT_EQ(renderer.DrawnMaterial()->Color().r, gray->Color().r);
    }
    // Fading the asset itself would fade everything else that uses it.
    EXPECT_FLOAT_EQ(gray->Color().a, 1.0f) << "the shared gray stays opaque";
    EXPECT_FLOAT_EQ(HealthOf(foe), 1.0f);
    EXPECT_TRUE(InState(foe, "Idle")) << "the real enemy lives on";
}

}  // namespace
}  // namespace fight_test
