/*
 * Checks how the hero dies: when the transition to the dead state fires, what the state does to
 * the body, and that nothing leads out of it. Each test loads the shipped hero, starts its state
 * machine and changes the health, directly or through damage. The transition is evaluated in a
 * world step, so the outcome is read after stepping. The ragdoll test then lets the bones fall and
 * compares their heights with those of the standing hero.
 */
#include <array>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "HumanoidScene.h"
#include "game/foundation/State.h"
#include "game/foundation/Transition.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Assets.h"

namespace humanoid_test {
namespace {

using CharacterDeathTest = HumanoidFixture;

// States are components on children of the hero's "StateMachine" object, so "Dead" is looked up as
// "StateMachine/Dead".
StateMachines::State& StateOf(const CharacterPrefab& hero, const char* name) {
    engine::Transform* t = hero.GetTransform().Find(std::string("StateMachine/") + name);
    EXPECT_NE(t, nullptr) << name;
    return *t->GetGameObject().GetComponent<StateMachines::State>();
}

// Asks for both conditions, so a machine that runs two states at once, or none, does not count as
// dead.
bool IsDead(const CharacterPrefab& hero) {
    return StateOf(hero, "Dead").IsActiveAndEnabled() && !StateOf(hero, "Idle").IsActiveAndEnabled();
}

TEST_F(CharacterDeathTest, DeathTransitionFollowsTheHealthAndSkipsListeningWhenAlreadyDead) {
    struct Case {
        const char* name;
        float atStart;
        std::vector<float> writes;  // between the start of the machine and its first check
        size_t listeners;           // on the health while the hero idles
        bool dead;
    };
    // With health at or below zero at the start there is nothing left to wait for, hence 0
    // listeners. In the healed case the health goes 1, -1, 0.5 before the step, and the hero
    // lives: the latest value at the check decides, not the dip below zero.
    const Case cases[] = {
        {"dead before it starts", 0.0f, {}, 0, true},
        {"below zero before it starts", -1.0f, {}, 0, true},
        {"killed while it idles", 1.0f, {0.0f}, 1, true},
        {"killed and healed before the check", 1.0f, {-1.0f, 0.5f}, 1, false},
        {"hurt but alive", 1.0f, {0.25f}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        CharacterPrefab& hero = LoadHero();
        HealthContainer& health = *hero.Body()->HealthContainer();
        // The health has to be set before the machine starts, because starting it decides whether
        // the transition subscribes.
        health.SetHealth(c.atStart);

        hero.StateMachine()->EnableStateMachine();
        // Counted before any step, so the subscription must already be made while the machine is
        // being enabled.
        EXPECT_EQ(health.ChangeValueHealth.Count(), c.listeners);
        for (float h : c.writes) health.SetHealth(h);
        caseWorld.Step();

        EXPECT_EQ(IsDead(hero), c.dead);
        EXPECT_EQ(health.ChangeValueHealth.Count(), c.dead ? 0u : 1u) << "the dead stop listening";
    }
}

TEST_F(CharacterDeathTest, TheHeroDiesAsAFallingRagdollPaintedInTheGrayOfItsLastRenderer) {
    CharacterPrefab& hero = LoadHero();
    Body& body = *hero.Body();
    hero.StateMachine()->EnableStateMachine();
    world.Step(5);
    // As during a preview, renderers may each have a see-through material of their own.
    const auto& renderers = hero.Renderer();
    ASSERT_GE(renderers.size(), 2u);
    // The first and last renderers get different alphas, 0.8 and 0.35, so the alpha found on the
    // gray material later tells which of them it was taken from.
    renderers.front()->GetMaterial()->SetColor({1, 1, 1, 0.8f});
    renderers.back()->GetMaterial()->SetColor({1, 1, 1, 0.35f});
    const auto& skeleton = *body.GetComponent<engine::HumanoidSkeleton>();
    // Samples the world height of every bone, indexed by HumanBone, so that two samples can be
    // compared bone by bone.
    auto heights = [&] {
        std::array<float, engine::kHumanBoneCount> y{};
        for (size_t i = 0; i < y.size(); ++i)
            y[i] = skeleton.Bone(static_cast<engine::HumanBone>(i))->Position().y;
        return y;
    };
    const auto standing = heights();

    body.ApplyDamage(1.0f);
    world.Step();

    ASSERT_TRUE(IsDead(hero));
    // The machine is switched off while its dead state stays active, so no further state change
    // can come from it.
    EXPECT_FALSE(hero.StateMachine()->Enabled());
    EXPECT_FALSE(body.Animator()->Enabled());
    // The capsule leaves the simulation: it is kinematic, so it no longer falls, and a trigger, so
    // it does not hold up the bones that now fall on their own.
    EXPECT_TRUE(body.Rigidbody()->IsKinematic());
    EXPECT_TRUE(body.Collider()->IsTrigger());
    engine::Material* gray = engine::Assets::Load<engine::Material>("Material/Gray");
    ASSERT_NE(gray, nullptr);
    EXPECT_FLOAT_EQ(gray->Color().a, 0.35f);
    for (const auto& renderer : renderers) {
        // The renderers must share the asset itself. An own copy would keep the colour the
        // renderer had before death.
        EXPECT_EQ(renderer->SharedMaterial(), gray);
        EXPECT_FALSE(renderer->HasOwnMaterial());
    }

    world.Step(180);

    const auto lying = heights();
    const auto pelvis = static_cast<size_t>(engine::HumanBone::Pelvis);
    const auto head = static_cast<size_t>(engine::HumanBone::Head);
    // The limits are relative to the standing pose. The head starts higher than the pelvis, so it
    // has further to fall: at least 0.8 against 0.4.
    EXPECT_LT(lying[pelvis], standing[pelvis] - 0.4f);
    EXPECT_LT(lying[head], standing[head] - 0.8f);
    for (size_t i = 0; i < lying.size(); ++i) {
        const auto bone = static_cast<engine::HumanBone>(i);
        SCOPED_TRACE(std::string(engine::HumanBoneName(bone)));
        const engine::Transform& t = *skeleton.Bone(bone);
        auto* rb = t.GetGameObject().GetComponent<engine::Rigidbody>();
        // The reverse of the living body, whose bones are kinematic triggers moved by the
        // animation.
        EXPECT_FALSE(rb->IsKinematic());
        EXPECT_FALSE(t.GetGameObject().GetComponent<engine::Collider>()->IsTrigger());
        EXPECT_GT(lying[i], 0.0f) << "the bones land on the floor";
        // The pelvis is the root of the ragdoll and has no joint to a parent bone, so there is no
        // distance to keep.
        if (bone != engine::HumanBone::Pelvis) {
            // The joints hold: each bone stays where its parent's joint is.
            const float rest = glm::length(skeleton.RestPosition(bone));
            EXPECT_NEAR(glm::distance(t.Position(), t.Parent()->Position()), rest, 0.05f);
        }
    }
}

TEST_F(CharacterDeathTest, NoTransitionLeavesDeathEvenOneThatWantsTo) {
    // The dead state is given a transition back to Idle that fires whenever it is looked at.
    const nlohmann::json escape = {{"id", "escape"},
                                   {"name", "Escape"},
                                   {"components",
                                    {{{"type", "IdleTransition"},
                                      {"enabled", false},
                                      {"fields", {{"_targetState", {{"ref", "hero/idle"}}}}}}}}};
    // The override hands the transition to the prefab's dead state, and the extra child supplies
    // the object it refers to. Its target "hero/idle" is resolved through the id "hero" that
    // LoadHero gives the instance.
    CharacterPrefab& hero =
        LoadHero({{"deadState", {{"fields", {{"_transitions", {{{"ref", "escape"}}}}}}}}}, {escape});
    const auto& wantsOut =
        *hero.GetTransform().Find("Escape")->GetGameObject().GetComponent<StateMachines::Transition>();
    hero.StateMachine()->EnableStateMachine();
    hero.Body()->ApplyDamage(1.0f);

    for (int frame = 0; frame < 5; ++frame) {
        world.Step();
        EXPECT_TRUE(IsDead(hero)) << "frame " << frame;
        // The transition was disabled in the scene, so being enabled here means that the dead
        // state switched it on. Without this check, staying dead could simply mean that the
        // transition never asked to leave.
        EXPECT_TRUE(wantsOut.IsActiveAndEnabled() && wantsOut.Need()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace humanoid_test
