/*
 * Drives rigid bodies through small scenes and checks their motion, velocities and contact reports
 * after a known number of fixed steps. Each test builds its own World, places objects with the
 * PhysicsScene helpers, steps the world and then reads the result from the body, its transform or
 * a ContactRecorder. Expected values come from plain mechanics, such as speed = 9.81 * time, so
 * the step length passed to Step matters to them. The resting test is run once per shape in a
 * table; the others loop over their variants themselves, with a new World for each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContactRecorder.h"
#include "PhysicsScene.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Cloner.h"

using namespace engine;
using physics_test::Box;
using physics_test::ContactRecorder;
using physics_test::Floor;
using physics_test::Shape;

namespace {

constexpr float kFrameStep = 0.02f;  // the project's physics step: one step per test frame

// One shape for RestTest. `make` builds the object at the given position, without a body, and
// returns its collider; restHeight serves both as the expected result and as the base of the
// starting height.
struct RestCase {
    const char* name;
    std::function<Collider*(const glm::vec3& at)> make;
    float restHeight;  // of the object's origin
};

// Puts the recorder on the object before it gets a body, so the landing can't be missed, and hands
// the collider back so that the table's lambdas can return it directly.
Collider* WithRecorder(Collider* c) {
    c->GetGameObject().AddComponent<ContactRecorder>();
    return c;
}

// A shape centred on its origin rests at half its height: the flat box at 0.5 / 2 = 0.25, the unit
// box scaled by 2 at 1.0. The capsule, 2 high and centred at y = 1, spans 0 to 2 above its origin
// and so rests at 0.
const RestCase kRestCases[] = {
    {"unit box",
     [](const glm::vec3& at) { return WithRecorder(Shape<BoxCollider>("Body", at, [](auto&) {})); }, 0.5f},
    {"flat box",
     [](const glm::vec3& at) {
         return WithRecorder(Shape<BoxCollider>("Body", at, [](BoxCollider& b) {
             b.SetSize({2.0f, 0.5f, 2.0f});
         }));
     },
     0.25f},
    {"box scaled by its transform",
     [](const glm::vec3& at) {
         return WithRecorder(Shape<BoxCollider>(
             "Body", at, [](BoxCollider& b) { b.GetTransform().SetLocalScale(glm::vec3(2.0f)); }));
     },
     1.0f},
    {"sphere",
     [](const glm::vec3& at) {
         return WithRecorder(Shape<SphereCollider>("Body", at, [](SphereCollider& s) { s.SetRadius(0.3f); }));
     },
     0.3f},
    {"upright capsule centred above its feet",
     [](const glm::vec3& at) {
         return WithRecorder(Shape<CapsuleCollider>("Body", at, [](CapsuleCollider& c) {
             c.SetCenter({0.0f, 1.0f, 0.0f});
             c.SetRadius(0.4f);
             c.SetHeight(2.0f);
         }));
     },
     0.0f},
};

class RestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestTest, FallsOntoTheFloorAndComesToRestOnIt) {
    World world;
    Floor();
    const RestCase& c = GetParam();
    Collider* shape = c.make({0.0f, c.restHeight + 1.5f, 0.0f});
    // Added to a live object: the collider, static until now, joins the new body.
    auto* body = shape->GetGameObject().AddComponent<Rigidbody>();
    // Without this the capsule could topple and the sphere roll, and the origin's height would no
    // longer tell whether the shape rests on the floor.
    body->SetFreezeRotation(true);
    // Three seconds: the drop of 1.5 units takes about 0.55 of them, the rest is for settling.
    world.Step(150, kFrameStep);

    EXPECT_NEAR(shape->GetTransform().Position().y, c.restHeight, 0.03f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
    const auto* recorder = shape->GetGameObject().GetComponent<ContactRecorder>();
    // An assertion, since the lines below read the first recorded collision.
    ASSERT_EQ(recorder->Of("CollisionEnter").size(), 1u) << "a resting contact must not flicker";
    EXPECT_TRUE(recorder->Of("CollisionExit").empty());
    const Collision& landing = recorder->collisions[0];
    EXPECT_EQ(landing.GetGameObject()->Name(), "Floor");
    EXPECT_EQ(landing.rigidbody.Get(), nullptr);
    // Falling 1.5 units gives about sqrt(2 * 9.81 * 1.5) = 5.4 units per second, well above the
    // bound. The sign is positive because the velocity is that of the floor as seen from the body.
    EXPECT_GT(landing.relativeVelocity.y, 3.0f) << "the floor approached the falling body at its fall speed";
    ASSERT_GE(landing.contactCount, 1);
    EXPECT_GT(landing.contacts[0].normal.y, 0.9f) << "normals point from the floor to the body";
}

// GoogleTest doesn't accept spaces in test names, so "unit box" becomes "unit_box". Names in the
// table must stay distinct after this replacement.
INSTANTIATE_TEST_SUITE_P(Shapes, RestTest, ::testing::ValuesIn(kRestCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(RigidbodyTest, CollidersOnChildrenMakeOneBodyAndReportForThemselves) {
    World world;
    Floor();
    GameObject* dumbbell = GameObject::Create("Dumbbell");
    dumbbell->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    ContactRecorder* ends[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* end = GameObject::Create(i ? "Right" : "Left", &dumbbell->GetTransform());
        end->GetTransform().SetLocalPosition({i ? 1.0f : -1.0f, 0.0f, 0.0f});
        end->AddComponent<BoxCollider>();
        ends[i] = end->AddComponent<ContactRecorder>();
    }
    // The body goes on the parent, which has no collider of its own; the two boxes on the children
    // give it its shape.
    auto* body = dumbbell->AddComponent<Rigidbody>();
    auto* whole = dumbbell->AddComponent<ContactRecorder>();
    world.Step(150, kFrameStep);

    EXPECT_NEAR(dumbbell->GetTransform().Position().y, 0.5f, 0.03f);
    // The ends sit at -1 and 1 in the parent's space, so they stay 2 apart only if the body moves
    // them as one and doesn't turn.
    EXPECT_NEAR(ends[1]->GetTransform().Position().x - ends[0]->GetTransform().Position().x, 2.0f, 1e-4f);
    for (ContactRecorder* end : ends) {
        ASSERT_EQ(end->Of("CollisionEnter").size(), 1u) << end->GetGameObject().Name();
        EXPECT_EQ(end->collisions[0].GetGameObject()->Name(), "Floor");
    }
    EXPECT_EQ(whole->Of("CollisionEnter").size(), 2u) << "the body's object hears of each of its colliders";
    RaycastHit hit;
    // x = 1 is where the right end lies. The hit must name the child's collider but the parent's
    // body.
    ASSERT_TRUE(Physics::Raycast({1.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &ends[1]->GetGameObject());
    EXPECT_EQ(hit.GetRigidbody(), body);
}

TEST(RigidbodyTest, EachStepAdvancesByTheFixedStepItIsGiven) {
    struct Case {
        float first, second;  // fixed steps of the first and second five steps
    };
    // The second case, for example, expects -9.81 * 5 * (0.02 + 0.005) = -1.226. A step that kept
    // using the first length would give -1.962 instead.
    for (const Case c : {Case{0.02f, 0.02f}, Case{0.02f, 0.005f}, Case{0.01f, 0.04f}}) {
        World world;
        // High up and with no floor in the scene, so nothing but gravity changes the speed.
        Rigidbody* body = Box("Falling", {0.0f, 100.0f, 0.0f});
        Time::SetFixedDeltaTime(c.first);
        world.Step(5, c.first);
        Time::SetFixedDeltaTime(c.second);  // slow motion shortens the step at run time
        world.Step(5, c.second);
        EXPECT_NEAR(body->Velocity().y, -9.81f * 5.0f * (c.first + c.second), 1e-4f)
            << c.first << " then " << c.second;
    }
}

TEST(RigidbodyTest, CopiesTakeTheSettingsAndTheVelocities) {
    World world;
    Rigidbody* moving = Box("Moving", {0.0f, 5.0f, 0.0f});
    moving->SetMass(3.0f);
    moving->SetDrag(0.5f);
    moving->SetAngularDrag(0.2f);
    moving->SetUseGravity(false);
    moving->SetVelocity({1.0f, 0.0f, 2.0f});
    moving->SetAngularVelocity({0.0f, 1.0f, 0.0f});
    Rigidbody* frozen = Box("Frozen", {0.0f, 5.0f, 10.0f});
    frozen->SetIsKinematic(true);
    frozen->SetFreezeRotation(true);
    world.Step(5, kFrameStep);  // the velocities are now the simulation's, drag included

    // The copies stand 10 units to the side, so they can't touch the originals while both move on
    // below.
    Rigidbody* copy = Instantiate(*moving, {10.0f, 5.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    Rigidbody* frozenCopy = Instantiate(*frozen, {10.0f, 5.0f, 10.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Mass(), 3.0f);
    EXPECT_EQ(copy->Drag(), 0.5f);
    EXPECT_EQ(copy->AngularDrag(), 0.2f);
    EXPECT_FALSE(copy->UseGravity());
    EXPECT_FALSE(copy->IsKinematic());
    EXPECT_TRUE(frozenCopy->IsKinematic());
    EXPECT_TRUE(frozenCopy->FreezeRotation());
    // Compared exactly, and before the next step, so this checks the copied values themselves.
    EXPECT_EQ(copy->Velocity(), moving->Velocity());
    EXPECT_EQ(copy->AngularVelocity(), moving->AngularVelocity());

    const glm::vec3 from = moving->Position();
    const glm::vec3 copyFrom = copy->Position();
    world.Step(10, kFrameStep);
    const glm::vec3 moved = moving->Position() - from;
    const glm::vec3 copyMoved = copy->Position() - copyFrom;
    // Guards the comparison that follows, which two motionless bodies would also pass. At roughly
    // 2.2 units per second, less drag, 0.2 seconds cover about 0.4 units.
    EXPECT_GT(glm::length(moved), 0.3f);
    EXPECT_NEAR(glm::length(copyMoved - moved), 0.0f, 1e-4f);
    EXPECT_EQ(frozenCopy->GetTransform().Position(), glm::vec3(10.0f, 5.0f, 10.0f));
}

TEST(RigidbodyTest, FreezingAsKinematicKeepsThePoseAndThawingResumesTheSavedMotion) {
    World world;
    Rigidbody* body = Box("Body", {0.0f, 20.0f, 0.0f});
    body->SetAngularVelocity({0.0f, 0.0f, 2.0f});
    world.Step(10, kFrameStep);
    // Saved before the freeze, since the test itself puts the motion back after thawing.
    const glm::vec3 velocity = body->Velocity();
    const glm::vec3 spin = body->AngularVelocity();
    const glm::vec3 position = body->GetTransform().Position();
    const glm::quat rotation = body->GetTransform().Rotation();

    body->SetIsKinematic(true);
    world.Step(10, kFrameStep);
    EXPECT_EQ(body->GetTransform().Position(), position);
    EXPECT_NEAR(glm::dot(body->GetTransform().Rotation(), rotation), 1.0f, 1e-6f);

    body->SetIsKinematic(false);
    // The velocities are set once the body is dynamic again, and before the step that has to use
    // them.
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
    world.Step(1, kFrameStep);
    EXPECT_NEAR(body->Velocity().y, velocity.y - 9.81f * kFrameStep, 1e-4f);
    // The step updates the speed first and moves with the new one: -1.962 becomes about -2.158,
    // which lowers the body by 2.158 * 0.02 = 0.043.
    EXPECT_NEAR(body->GetTransform().Position().y, position.y + body->Velocity().y * kFrameStep, 1e-4f);
    EXPECT_NEAR(body->AngularVelocity().z, spin.z, 1e-2f);  // less its angular drag
}

TEST(RigidbodyTest, MovePositionAndRotationArriveAtTheNextStep) {
    for (const bool kinematic : {true, false}) {
        World world;
        Rigidbody* body = Box("Body", {0.0f, 1.0f, 0.0f});
        body->SetIsKinematic(kinematic);
        // A dynamic body would otherwise sag during the steps by more than the tolerance allows.
        body->SetUseGravity(false);
        world.Step(1, kFrameStep);
        const glm::vec3 target(2.0f, 1.0f, -1.0f);
        const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        body->MovePosition(target);
        body->MoveRotation(turn);
        EXPECT_EQ(body->GetTransform().Position(), glm::vec3(0.0f, 1.0f, 0.0f)) << "not before the step";
        world.Step(1, kFrameStep);
        EXPECT_NEAR(glm::length(body->GetTransform().Position() - target), 0.0f, 1e-5f) << kinematic;
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(body->GetTransform().Rotation(), turn)), 1.0f, 1e-5f) << kinematic;
        EXPECT_NEAR(glm::length(body->Position() - target), 0.0f, 1e-5f) << kinematic;
    }
}

TEST(RigidbodyTest, AKinematicBodyHasTheVelocityOfItsMoveAndNoneFromATeleport) {
    // With a solid collider, with only a trigger, with no collider at all (a standing humanoid's
    // bones): the velocity is the same.
    const std::function<void(GameObject&)> shapes[] = {
        [](GameObject& go) { go.AddComponent<BoxCollider>(); },
        [](GameObject& go) { go.AddComponent<BoxCollider>()->SetIsTrigger(true); },
        [](GameObject&) {},
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        SCOPED_TRACE(i);
        World world;
        GameObject* go = GameObject::Create("Kinematic");
        go->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        shapes[i](*go);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        world.Step(1, kFrameStep);
        // Repeated so that the speed is shown to hold through successive moves: 0.1 units in 0.02
        // seconds is 5 units per second each time.
        for (int k = 0; k < 3; ++k) {
            body->MovePosition(body->Position() + glm::vec3(0.1f, 0.0f, 0.0f));
            world.Step(1, kFrameStep);
            EXPECT_NEAR(body->Velocity().x, 0.1f / kFrameStep, 1e-3f) << "move " << k;
        }
        // Writing the transform counts as a teleport, unlike MovePosition above, so the speed of
        // the last move must be gone after the step.
        go->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
        world.Step(1, kFrameStep);
        EXPECT_NEAR(glm::length(body->Velocity()), 0.0f, 1e-4f) << "a teleport carries no speed";
        EXPECT_NEAR(body->Position().x, 5.0f, 1e-5f);
    }
}

TEST(RigidbodyTest, AKinematicBodyMovedByCodePushesDynamicOnes) {
    World world;
    Floor();
    Rigidbody* pushed = Box("Pushed", {0.0f, 0.5f, 0.0f});
    Rigidbody* pusher = Box("Pusher", {-2.0f, 0.5f, 0.0f});
    pusher->SetIsKinematic(true);
    for (int i = 0; i < 60; ++i) {
        pusher->MovePosition(pusher->Position() + glm::vec3(0.05f, 0.0f, 0.0f));
        world.Step(1, kFrameStep);
    }
    // The pusher travelled 3 units from x = -2; the box ahead of it was shoved along.
    EXPECT_NEAR(pusher->Position().x, 1.0f, 1e-4f);
    // The pusher's front face ends at 1 + 0.5 = 1.5, so the centre of the pushed box can't be much
    // below 2.0; the bound leaves a little room for overlap.
    EXPECT_GT(pushed->Position().x, 1.9f);
}

TEST(RigidbodyTest, TakingTheFloorOutLetsBodiesFallAndPuttingItBackHoldsThemAgain) {
    // Two ways to take the collider out, through its object and through the component, which must
    // behave alike.
    const std::function<void(Collider&, bool)> ways[] = {
        [](Collider& floor, bool on) { floor.GetGameObject().SetActive(on); },
        [](Collider& floor, bool on) { floor.SetEnabled(on); },
    };
    for (const auto& setFloor : ways) {
        World world;
        BoxCollider* floor = Floor();
        Rigidbody* box = Box("Box", {0.0f, 0.5f, 0.0f});
        auto* recorder = box->GetGameObject().AddComponent<ContactRecorder>();
        world.Step(10, kFrameStep);

        setFloor(*floor, false);
        // In 0.4 seconds the box falls about 0.8 units, from 0.5 to below zero.
        world.Step(20, kFrameStep);
        EXPECT_LT(box->Position().y, 0.0f);
        EXPECT_TRUE(recorder->Of("CollisionExit").empty()) << "leaving the simulation is silent";

        // Lifted and stopped before the floor returns; otherwise the box would be caught below the
        // floor's top and still falling.
        box->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
        box->SetVelocity(glm::vec3(0.0f));
        setFloor(*floor, true);
        world.Step(100, kFrameStep);
        EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
        // One for the first contact and one for the landing after the floor came back, though no
        // exit was reported between them.
        EXPECT_EQ(recorder->Of("CollisionEnter").size(), 2u);

        Destroy(&floor->GetGameObject());
        world.Step(20, kFrameStep);
        EXPECT_LT(box->Position().y, 0.0f);
    }
}

}  // namespace
