/*
 * Checks how a humanoid's body takes damage and reports contacts, using the shipped prefabs in
 * small scenes. Damage enters through IDamageable, lowers the value in the health container and is
 * announced by the container and then by the body. The tests subscribe to those events and compare
 * what was heard, and in which order, with the values stored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HumanoidScene.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/HealthContainer.h"
#include "game/humanoids/IDamageable.h"
#include "game/humanoids/InkContainer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace humanoid_test {
namespace {

using Strings = std::vector<std::string>;
using BodyTest = HumanoidFixture;

TEST_F(BodyTest, DamageAnnouncesTheNewHealthThenTheHitWithoutAGuardAtZero) {
    struct Case {
        float health;
        float damage;
        float after;
    };
    // Health is neither clamped nor guarded: 0 - 1 gives -1, and a body already at -1 goes on to
    // -2 and still announces both events.
    const Case cases[] = {{1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, -1.0f}, {-1.0f, 1.0f, -2.0f}, {2.0f, 0.5f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " - " << c.damage);
        engine::World caseWorld;
        Body& body = *LoadEnemy().Body();
        HealthContainer& health = *body.HealthContainer();
        health.SetHealth(c.health);
        Strings heard;
        // The handler also reads the stored value, which proves that the new health is in place
        // before listeners are told. If the event came first, the line for 1 - 1 would say "stored
        // 1.000000".
        health.ChangeValueHealth.Subscribe([&](float h) {
            heard.push_back("health " + std::to_string(h) + ", stored " + std::to_string(health.Health()));
        });
        body.AppDamage.Subscribe([&] { heard.push_back("hit"); });

        // The call goes through the interface because that is how an attacker reaches the body.
        IDamageable& damageable = body;
        damageable.ApplyDamage(c.damage);

        const std::string h = std::to_string(c.after);
        EXPECT_EQ(heard, (Strings{"health " + h + ", stored " + h, "hit"}));
        EXPECT_FLOAT_EQ(health.Health(), c.after);
    }
}

TEST_F(BodyTest, TheDamageReceiverOfEachHumanoidCarriesTheTagAttackersLookFor) {
    struct Case {
        const char* prefab;
        const char* tag;
    };
    for (const Case& c : {Case{"Characters/Hero", "Character"}, Case{"NPC/Enemy", "NPC"}}) {
        SCOPED_TRACE(c.prefab);
        engine::World caseWorld;
        Humanoid& humanoid = *Load({Instance(c.prefab, "h")}).at(0)->GetComponent<Humanoid>();
        Body& body = *humanoid.Body();

        // Attackers find the receiver by interface on the object they touched: the body's own.
        IDamageable* found = body.GetGameObject().GetComponent<IDamageable>();
        // Both sides are compared as IDamageable pointers, since the interface part of an object
        // may have another address than the object itself.
        ASSERT_EQ(found, static_cast<IDamageable*>(&body));
        EXPECT_EQ(found->Tag(), c.tag);
    }
}

TEST_F(BodyTest, ABodyLandingOnTheFloorHearsTheCollisionOfItsCapsule) {
    nlohmann::json enemy = Instance("NPC/Enemy", "enemy");
    // The enemy starts half a unit above the floor's top, so the contact comes from a fall and not
    // from an overlap at load.
    enemy["position"] = {0, 0.5, 0};
    const auto& roots = Load({Floor(), enemy});
    const auto* floor = roots.at(0)->GetComponent<engine::Collider>();
    Body& body = *roots.at(1)->GetComponent<NPCPrefab>()->Body();
    std::vector<const engine::Collider*> touched;
    body.Collision.Subscribe([&](const engine::Collision& c) { touched.push_back(c.collider.Get()); });

    world.Step(60);

    // Stops the test when nothing was touched, since front() on an empty vector is undefined.
    ASSERT_FALSE(touched.empty());
    EXPECT_EQ(touched.front(), floor);
    EXPECT_NEAR(body.Rigidbody()->Position().y, 0.0f, 0.05f) << "it stands on the floor";
}

TEST_F(BodyTest, EveryWriteOfHealthOrInkIsAnnouncedEvenWithTheSameValue) {
    engine::GameObject* go = engine::GameObject::Create("Containers");
    HealthContainer& health = *go->AddComponent<HealthContainer>();
    InkContainer& ink = *go->AddComponent<InkContainer>();
    std::vector<float> heardHealth, heardInk;
    health.ChangeValueHealth.Subscribe([&](float v) { heardHealth.push_back(v); });
    ink.ChangeValueInk.Subscribe([&](float v) { heardInk.push_back(v); });

    // The second write repeats the value, so a container that skipped unchanged values would
    // report two entries instead of three. The -3 shows that negative values are stored and
    // announced as they are.
    for (float v : {1.0f, 1.0f, -3.0f}) {
        health.SetHealth(v);
        ink.SetInk(v);
    }

    EXPECT_EQ(heardHealth, (std::vector<float>{1.0f, 1.0f, -3.0f}));
    EXPECT_EQ(heardInk, (std::vector<float>{1.0f, 1.0f, -3.0f}));
    EXPECT_FLOAT_EQ(health.Health(), -3.0f);
    EXPECT_FLOAT_EQ(ink.Ink(), -3.0f);
}

}  // namespace
}  // namespace humanoid_test
