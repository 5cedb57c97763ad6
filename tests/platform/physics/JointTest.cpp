#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ContactRecorder.h"
#include "PhysicsScene.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"

using namespace engine;
using physics_test::Box;
using physics_test::ContactRecorder;

namespace {

/// Degrees turned about `axis` by the rotation from `from` to `to`.
float TurnAbout(const glm::quat& from, const glm::quat& to, const glm::vec3& axis) {
    const glm::quat q = to * glm::inverse(from);
    return glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
}

struct JointCase {
    const char* what;
    std::function<void(GameObject& bob)> addJoint;  // connects the bob to the anchor
    glm::vec3 spin;                                 // world axis the bob is spun about
    float stopsAt;                                  // the limit, in degrees
};

Rigidbody* g_anchor = nullptr;

Joint& Hinge(GameObject& bob) {
    auto* j = bob.AddComponent<HingeJoint>();
    j->SetAxis({0, 0, 1});
    j->SetLimits(true, -20.0f, 50.0f);
    return *j;
}

Joint& Character(GameObject& bob) {
    auto* j = bob.AddComponent<CharacterJoint>();
    j->SetAxis({0, 1, 0});
    j->SetSwingAxis({1, 0, 0});
    j->SetTwistLimits(-10.0f, 60.0f);
    j->SetSwingLimits(30.0f, 15.0f);
    return *j;
}

const JointCase kCases[] = {
    {"hinge up to its maximum", [](GameObject& b) { Hinge(b).SetConnectedBody(g_anchor); }, {0, 0, 1}, 50.0f},
    {"hinge down to its minimum",
     [](GameObject& b) { Hinge(b).SetConnectedBody(g_anchor); },
     {0, 0, -1},
     -20.0f},
    {"hinge held by the world",
     [](GameObject& b) {
         g_anchor->GetGameObject().SetActive(false);
         Hinge(b);
     },
     {0, 0, 1},
     50.0f},
    {"twist up to the high limit",
     [](GameObject& b) { Character(b).SetConnectedBody(g_anchor); },
     {0, 1, 0},
     60.0f},
    {"twist down to the low limit",
     [](GameObject& b) { Character(b).SetConnectedBody(g_anchor); },
     {0, -1, 0},
     -10.0f},
    {"swing about the swing axis",
     [](GameObject& b) { Character(b).SetConnectedBody(g_anchor); },
     {1, 0, 0},
     30.0f},
    {"swing about the third axis",
     [](GameObject& b) { Character(b).SetConnectedBody(g_anchor); },
     {0, 0, 1},
     15.0f},
};

TEST(JointTest, HoldsTheBobAtItsAnchorAndStopsItAtTheLimits) {
    for (const JointCase& c : kCases) {
        SCOPED_TRACE(c.what);
        World world;
        g_anchor = Box("Anchor", {0, 5, 0}, glm::vec3(0.5f));
        g_anchor->SetIsKinematic(true);
        // The bob overlaps the anchor: the joint keeps the two from colliding.
        Rigidbody* bob = Box("Bob", {0, 4.5f, 0}, glm::vec3(0.8f));
        bob->SetUseGravity(false);
        auto* seen = bob->GetGameObject().AddComponent<ContactRecorder>();
        c.addJoint(bob->GetGameObject());
        const glm::quat start = bob->Rotation();
        world.Step(1, 0.02f);
        bob->SetAngularVelocity(c.spin * 2.0f);
        // Spinning freely it would turn past 300 degrees; the limit stops it on the way (Bullet's
        // limits give a little back, so what counts is how far it got).
        const float way = c.stopsAt < 0.0f ? -1.0f : 1.0f;
        float furthest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            world.Step(1, 0.02f);
            furthest = std::max(furthest, way * TurnAbout(start, bob->Rotation(), glm::abs(c.spin)));
            ASSERT_NEAR(glm::length(bob->Position() - glm::vec3(0, 4.5f, 0)), 0.0f, 0.02f) << "step " << i;
        }
        EXPECT_NEAR(way * furthest, c.stopsAt, 6.0f);
        EXPECT_TRUE(seen->log.empty()) << "the joint keeps the overlapping bodies from colliding";
    }
}

TEST(JointTest, KeepsItsRestPoseWhenItsBodyIsRebuilt) {
    World world;
    Rigidbody* anchor = Box("Anchor", {0, 5, 0}, glm::vec3(0.5f));
    anchor->SetIsKinematic(true);
    Rigidbody* bob = Box("Bob", {0, 4.5f, 0}, glm::vec3(0.8f));
    auto* bone = bob->GetGameObject().GetComponent<BoxCollider>();
    bone->SetCenter({0, -0.2f, 0});
    bob->SetUseGravity(false);
    // As a ragdoll bone that follows an animation: kinematic, its collider a trigger.
    bob->SetIsKinematic(true);
    bone->SetIsTrigger(true);
    Hinge(bob->GetGameObject()).SetConnectedBody(anchor);
    const glm::quat start = bob->Rotation();
    world.Step(1, 0.02f);
    bob->GetTransform().SetRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 0, 1)) * start);
    world.Step(1, 0.02f);
    // Set free in the turned pose, with a solid collider that recentres its body: the limits still
    // count from the pose the joint started in.
    bob->SetIsKinematic(false);
    bone->SetIsTrigger(false);
    world.Step(1, 0.02f);
    bob->SetAngularVelocity({0, 0, 2});
    float furthest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        world.Step(1, 0.02f);
        furthest = std::max(furthest, TurnAbout(start, bob->Rotation(), {0, 0, 1}));
    }
    EXPECT_NEAR(furthest, 50.0f, 6.0f);
}

TEST(JointTest, AKinematicBodyWithoutSolidCollidersHoldsWhatIsTiedToIt) {
    // The anchor meets nothing (no collider, or only a trigger) and moves only when carried; the
    // bob hangs from it under gravity, free from the start or, like a ragdoll bone, set free after
    // following its animation for a while.
    struct Case {
        const char* what;
        bool anchorTrigger;
        bool bobStartsKinematic;
    };
    const Case cases[] = {
        {"bare anchor, free bob", false, false},
        {"bare anchor, bob set free later", false, true},
        {"trigger anchor, free bob", true, false},
        {"trigger anchor, bob set free later", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        GameObject* anchorObject = GameObject::Create("Anchor");
        anchorObject->GetTransform().SetPosition({0, 5, 0});
        if (c.anchorTrigger) anchorObject->AddComponent<BoxCollider>()->SetIsTrigger(true);
        auto* anchor = anchorObject->AddComponent<Rigidbody>();
        anchor->SetIsKinematic(true);
        Rigidbody* bob = Box("Bob", {0, 4.5f, 0}, glm::vec3(0.3f));
        bob->SetIsKinematic(c.bobStartsKinematic);
        Hinge(bob->GetGameObject()).SetConnectedBody(anchor);
        world.Step(5, 0.02f);
        bob->SetIsKinematic(false);
        world.Step(50, 0.02f);
        // Falling free for a second it would have dropped about 5 units.
        EXPECT_NEAR(glm::length(bob->Position() - glm::vec3(0, 4.5f, 0)), 0.0f, 0.05f);
        // Carried a unit sideways, the anchor takes the bob with it.
        anchorObject->GetTransform().SetPosition({1, 5, 0});
        world.Step(50, 0.02f);
        EXPECT_NEAR(glm::length(bob->Position() - glm::vec3(1, 4.5f, 0)), 0.0f, 0.05f);
    }
}

}  // namespace
