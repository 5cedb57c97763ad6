/*
 * Measures what the engine's component layer adds to a physics step by timing it beside a plain
 * Bullet scene. EngineScene and BareScene both read the kBones table and the shared limits, so a
 * change there reaches the two together; the sizes written out in their own code have to be kept
 * equal by hand. Each Step moves the walkers, advances the simulation by kStep and counts the
 * step. That private count picks the walking direction, so the scenes stay in phase only while
 * they are stepped equally often.
 */
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// One physics step of 30 humanoids through the engine's physics layer, against the same bodies and
// constraints built directly with Bullet and stepped in the same run. Each humanoid is an upright
// capsule with frozen rotation (even ones kinematic, odd ones dynamic) standing on a static floor,
// plus an 11-bone ragdoll of kinematic bodies joined by cone-twist and hinge joints, as a ragdoll
// is while its animation drives it. Argument 0: everyone stands still; 1: everyone walks (dynamic
// capsules by velocity, kinematic ones by MovePosition), the bones carried along as the capsule's
// children, so the layer's transform sync is part of the measure.

namespace {

constexpr int kHumanoids = 30;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 100;
// At speed 1 and 0.02 s a step this is 4 m before each turn, on a floor that reaches 100 m from
// its centre.
constexpr int kStepsPerTurn = 200;  // walkers turn round so they stay on the floor

enum class Shape { Box, Capsule };
enum class Link { None, Cone, Hinge };

struct BoneSpec {
    int parent;       // index of the parent bone; -1: the humanoid's root
    glm::vec3 local;  // position relative to the parent (no bone is rotated)
    Shape shape;
    // A capsule's height here is the straight part between its round ends, as Bullet takes it:
    // radius 0.11 with height 0.3 is 0.52 long in all. Axis 0 lies along x, 1 along y.
    glm::vec3 size;    // box size, or capsule (radius, height, axis)
    glm::vec3 center;  // collider centre in the bone's space
    Link link;         // joint to the parent bone
    glm::vec3 axis;
};

// A parent must stand above its children, because both builders go down the table and look up
// bones already made at the parent's index. The count 11 is repeated in their loops and arrays and
// must change with it.
const BoneSpec kBones[11] = {
    {-1, {0, 1.0f, 0}, Shape::Box, {0.3f, 0.2f, 0.2f}, {0, 0, 0}, Link::None, {}},              // pelvis
    {0, {0, 0.2f, 0}, Shape::Box, {0.32f, 0.3f, 0.2f}, {0, 0.15f, 0}, Link::Cone, {0, 1, 0}},   // spine
    {1, {0, 0.4f, 0}, Shape::Capsule, {0.11f, 0.3f, 1}, {0, 0.12f, 0}, Link::Cone, {0, 1, 0}},  // head
    {1, {-0.2f, 0.28f, 0}, Shape::Capsule, {0.05f, 0.3f, 0}, {-0.15f, 0, 0}, Link::Cone, {-1, 0, 0}},
    {3, {-0.3f, 0, 0}, Shape::Capsule, {0.045f, 0.28f, 0}, {-0.14f, 0, 0}, Link::Hinge, {0, 1, 0}},
    {1, {0.2f, 0.28f, 0}, Shape::Capsule, {0.05f, 0.3f, 0}, {0.15f, 0, 0}, Link::Cone, {1, 0, 0}},
    {5, {0.3f, 0, 0}, Shape::Capsule, {0.045f, 0.28f, 0}, {0.14f, 0, 0}, Link::Hinge, {0, 1, 0}},
    {0, {-0.1f, -0.08f, 0}, Shape::Capsule, {0.07f, 0.44f, 1}, {0, -0.22f, 0}, Link::Cone, {0, -1, 0}},
    {7, {0, -0.44f, 0}, Shape::Capsule, {0.06f, 0.44f, 1}, {0, -0.22f, 0}, Link::Hinge, {1, 0, 0}},
    {0, {0.1f, -0.08f, 0}, Shape::Capsule, {0.07f, 0.44f, 1}, {0, -0.22f, 0}, Link::Cone, {0, -1, 0}},
    {9, {0, -0.44f, 0}, Shape::Capsule, {0.06f, 0.44f, 1}, {0, -0.22f, 0}, Link::Hinge, {1, 0, 0}},
};

// Cone-twist frames twist about x and swing about z (span 1) and y (span 2); hinges turn about z.
constexpr glm::vec3 kSwingAxis{0, 0, 1};
constexpr float kSwing1 = 0.6f, kSwing2 = 0.4f, kTwist = 0.5f;
constexpr float kHingeLow = -0.1f, kHingeHigh = 2.2f;
constexpr float kCapsuleMass = 70.0f;

glm::vec3 HumanoidOrigin(int i) {
    return {static_cast<float>(i % 6) * 3.0f, 0.0f, static_cast<float>(i / 6) * 3.0f};
}

// Climbs from the bone to the root and adds up the offsets, which is enough only while no bone is
// rotated. For bone 4 the sum is (-0.3, 0, 0) + (-0.2, 0.28, 0) + (0, 0.2, 0) + (0, 1, 0) = (-0.5,
// 1.48, 0), relative to the feet.
glm::vec3 BoneOrigin(int bone) {
    glm::vec3 p(0.0f);
    for (int b = bone; b >= 0; b = kBones[b].parent) p += kBones[b].local;
    return p;
}

float WalkDirection(int step) {
    return (step / kStepsPerTurn) % 2 ? -1.0f : 1.0f;
}

/// The scene through the engine's components.
class EngineScene {
public:
    EngineScene() : _physics(_world.GetSystem<engine::PhysicsWorld>()) {
        using namespace engine;
        GameObject* floor = GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        for (int h = 0; h < kHumanoids; ++h) Humanoid(h);
    }

    void Step(bool walking) {
        if (walking) {
            const float dir = WalkDirection(_steps);
            for (engine::Rigidbody* body : _capsules) {
                // Both kinds move at 1 m/s. A dynamic body gets its own vertical speed back, so
                // that gravity and the floor go on acting on it.
                if (body->IsKinematic())
                    body->MovePosition(body->Position() + glm::vec3(dir * kStep, 0, 0));
                else
                    body->SetVelocity({dir, body->Velocity().y, 0});
            }
        }
        _physics.PhysicsStep(kStep);
        ++_steps;
    }

private:
    void Humanoid(int h) {
        using namespace engine;
        GameObject* root = GameObject::Create("Humanoid");
        // The humanoid stays inactive until its last collider, joint and ignored pair is set, and
        // is then switched on as a whole.
        root->SetActive(false);
        root->GetTransform().SetPosition(HumanoidOrigin(h));
        auto* body = root->AddComponent<Rigidbody>();
        body->SetMass(kCapsuleMass);
        body->SetFreezeRotation(true);
        body->SetIsKinematic(h % 2 == 0);
        auto* capsule = root->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        _capsules.push_back(body);

        GameObject* bones[11];
        for (int b = 0; b < 11; ++b) {
            const BoneSpec& bone = kBones[b];
            Transform* parent = bone.parent < 0 ? &root->GetTransform() : &bones[bone.parent]->GetTransform();
            bones[b] = GameObject::Create("Bone", parent);
            bones[b]->GetTransform().SetLocalPosition(bone.local);
            bones[b]->AddComponent<Rigidbody>()->SetIsKinematic(true);
            if (bone.shape == Shape::Box) {
                auto* box = bones[b]->AddComponent<BoxCollider>();
                box->SetSize(bone.size);
                box->SetCenter(bone.center);
            } else {
                auto* c = bones[b]->AddComponent<CapsuleCollider>();
                c->SetRadius(bone.size.x);
                // The collider's height includes the round ends, unlike the table's: 0.3 with
                // radius 0.05 becomes 0.4.
                c->SetHeight(bone.size.y + 2.0f * bone.size.x);
                c->SetDirection(static_cast<int>(bone.size.z));
                c->SetCenter(bone.center);
            }
            if (bone.link == Link::Cone) {
                auto* joint = bones[b]->AddComponent<CharacterJoint>();
                joint->SetAxis(bone.axis);
                joint->SetSwingAxis(kSwingAxis);
                joint->SetTwistLimits(-glm::degrees(kTwist), glm::degrees(kTwist));
                joint->SetSwingLimits(glm::degrees(kSwing1), glm::degrees(kSwing2));
                joint->SetConnectedBody(bones[bone.parent]->GetComponent<Rigidbody>());
            } else if (bone.link == Link::Hinge) {
                auto* joint = bones[b]->AddComponent<HingeJoint>();
                joint->SetAxis(bone.axis);
                joint->SetLimits(true, glm::degrees(kHingeLow), glm::degrees(kHingeHigh));
                joint->SetConnectedBody(bones[bone.parent]->GetComponent<Rigidbody>());
            }
            // As the game's ragdoll does: the capsule never meets its own bones.
            Physics::IgnoreCollision(*capsule, *bones[b]->GetComponent<Collider>());
        }
        root->SetActive(true);
    }

    engine::World _world;
    engine::PhysicsWorld& _physics;
    std::vector<engine::Rigidbody*> _capsules;
    int _steps = 0;
};

/// The same bodies and constraints made with Bullet alone.
class BareScene {
public:
    BareScene()
        : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        _world.setGravity(btVector3(0, -9.81f, 0));
        _world.setForceUpdateAllAabbs(false);
        auto& floor =
            Body(std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100)), btVector3(0, -0.5f, 0), 0, false);
        floor.setActivationState(ISLAND_SLEEPING);
        for (int h = 0; h < kHumanoids; ++h) Humanoid(h);
    }

    // Bullet's world holds plain pointers, and its destructor still goes over the collision
    // objects left in it. The vectors are destroyed before the world, so the constraints and then
    // the bodies they join must be taken out here first.
    ~BareScene() {
        for (auto& c : _constraints) _world.removeConstraint(c.get());
        for (auto& b : _bodies) _world.removeRigidBody(b.get());
    }

    void Step(bool walking) {
        if (walking) {
            const float dir = WalkDirection(_steps);
            for (Walker& w : _walkers) {
                btTransform t = w.capsule->getWorldTransform();
                if (w.capsule->isKinematicObject()) {
                    t.setOrigin(t.getOrigin() + btVector3(dir * kStep, 0, 0));
                    w.capsule->setWorldTransform(t);
                } else {
                    w.capsule->setLinearVelocity(btVector3(dir, w.capsule->getLinearVelocity().y(), 0));
                    // Setting a velocity does not wake a sleeping Bullet body.
                    w.capsule->activate();
                }
                // The bones ride on the capsule, as children of its object.
                const btVector3 root = t.getOrigin() - btVector3(0, 0.9f, 0);
                for (int b = 0; b < 11; ++b) {
                    btTransform bt = w.bones[b]->getWorldTransform();
                    bt.setOrigin(root + w.boneOffsets[b]);
                    w.bones[b]->setWorldTransform(bt);
                    // Bullet gets a kinematic body's velocity from the gap between its
                    // interpolation transform and its world transform. Setting both leaves no gap,
                    // so the bones are carried along with zero velocity, while a kinematic
                    // capsule, given only the world transform, counts as moving at 0.02 m / 0.02 s
                    // = 1 m/s.
                    w.bones[b]->setInterpolationWorldTransform(bt);
                }
            }
        }
        // Zero substeps makes Bullet take the given time as one step of exactly that length, with
        // no remainder kept for the next call.
        _world.stepSimulation(kStep, 0, kStep);
        ++_steps;
    }

private:
    struct Walker {
        btRigidBody* capsule;
        btRigidBody* bones[11];
        btVector3 boneOffsets[11];
    };

    // Makes a body, adds it to the world and keeps it together with its shape, which the body only
    // points at and which must therefore outlive it. Mass 0 is for the floor and the kinematic
    // bodies, whose inertia stays zero.
    btRigidBody& Body(std::unique_ptr<btCollisionShape> shape, const btVector3& at, float mass,
                      bool kinematic) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(at);
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setSleepingThresholds(0.1f, 0.1f);
        if (kinematic) {
            // Bullet marks a body of mass 0 as static, so that flag is cleared before the
            // kinematic one is set. This has to precede addRigidBody, which puts static bodies to
            // sleep and chooses the collision group from the flags.
            body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        _world.addRigidBody(body.get());
        _shapes.push_back(std::move(shape));
        _bodies.push_back(std::move(body));
        return *_bodies.back();
    }

    static btTransform Frame(const glm::quat& q, const btVector3& at) {
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), at);
    }

    void Humanoid(int h) {
        const glm::vec3 o = HumanoidOrigin(h);
        const btVector3 origin(o.x, o.y, o.z);
        Walker w{};
        const bool kinematic = h % 2 == 0;
        w.capsule = &Body(std::make_unique<btCapsuleShape>(0.3f, 1.2f), origin + btVector3(0, 0.9f, 0),
                          kinematic ? 0.0f : kCapsuleMass, kinematic);
        w.capsule->setAngularFactor(0.0f);
        btVector3 centres[11];
        for (int b = 0; b < 11; ++b) {
            const BoneSpec& bone = kBones[b];
            // A Bullet shape is centred on its body, so the collider's offset goes into the body's
            // position. The spine's origin is at 1.2 and its box centre 0.15 higher, which puts
            // the body at y 1.35.
            const glm::vec3 bo = BoneOrigin(b) + bone.center;
            centres[b] = origin + btVector3(bo.x, bo.y, bo.z);
            std::unique_ptr<btCollisionShape> shape;
            if (bone.shape == Shape::Box) {
                auto box =
                    std::make_unique<btBoxShape>(btVector3(bone.size.x, bone.size.y, bone.size.z) * 0.5f);
                box->setMargin(0.2f * std::min({bone.size.x, bone.size.y, bone.size.z}) * 0.5f);
                shape = std::move(box);
            } else if (bone.size.z == 0) {
                shape = std::make_unique<btCapsuleShapeX>(bone.size.x, bone.size.y);
            } else {
                shape = std::make_unique<btCapsuleShape>(bone.size.x, bone.size.y);
            }
            w.bones[b] = &Body(std::move(shape), centres[b], 0.0f, true);
            w.boneOffsets[b] = centres[b] - origin;
            // Bones such as the pelvis lie inside the capsule; without these two lines a dynamic
            // capsule would be pushed about by its own skeleton.
            w.capsule->setIgnoreCollisionCheck(w.bones[b], true);
            w.bones[b]->setIgnoreCollisionCheck(w.capsule, true);
            // Leaves before the parent's index is used, which is -1 for this bone.
            if (bone.link == Link::None) continue;
            // The joint sits at the bone's origin; each body holds it in its own (centred) frame.
            const glm::vec3 jo = BoneOrigin(b);
            // The joint's world position less a body's centre is its place in that body's frame,
            // because nothing is rotated at build time. For the spine the joint is at y 1.2: -0.15
            // from its own centre at 1.35 and 0.2 from the pelvis at 1.0.
            const btVector3 joint = origin + btVector3(jo.x, jo.y, jo.z);
            btRigidBody& child = *w.bones[b];
            btRigidBody& parent = *w.bones[bone.parent];
            const glm::vec3 axis = glm::normalize(bone.axis);
            std::unique_ptr<btTypedConstraint> c;
            if (bone.link == Link::Cone) {
                // Takes out of the swing axis its part along the twist axis, to make the two
                // perpendicular. The fallback serves a twist axis along z, where nothing would be
                // left to normalise.
                glm::vec3 z = kSwingAxis - axis * glm::dot(kSwingAxis, axis);
                z = glm::length(z) > 1e-6f ? glm::normalize(z) : glm::vec3(1, 0, 0);
                // The y column is z cross x, which keeps the matrix a right-handed rotation, as
                // quat_cast needs. Both bodies get the same rotation, so the pose as built is the
                // zero of the limits.
                const glm::quat q = glm::quat_cast(glm::mat3(axis, glm::cross(z, axis), z));
                auto cone = std::make_unique<btConeTwistConstraint>(
                    child, parent, Frame(q, joint - centres[b]), Frame(q, joint - centres[bone.parent]));
                cone->setLimit(kSwing1, kSwing2, kTwist);
                c = std::move(cone);
            } else {
                // Any direction square to the hinge axis will do for x. It is made from world x,
                // or from world y when the axis is close to x, since crossing parallel vectors
                // gives zero: the axis (1, 0, 0) yields (0, 0, 1).
                const glm::vec3 x = glm::normalize(
                    glm::cross(axis, std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
                const glm::quat q = glm::quat_cast(glm::mat3(x, glm::cross(axis, x), axis));
                auto hinge = std::make_unique<btHingeConstraint>(child, parent, Frame(q, joint - centres[b]),
                                                                 Frame(q, joint - centres[bone.parent]));
                hinge->setLimit(kHingeLow, kHingeHigh, 0.9f, 0.3f, 0.0f);
                c = std::move(hinge);
            }
            _world.addConstraint(c.get(), true);
            _constraints.push_back(std::move(c));
        }
        _walkers.push_back(w);
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // The world is built from the addresses of the four members above it, so it has to be declared
    // after them.
    btDiscreteDynamicsWorld _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> _constraints;
    std::vector<Walker> _walkers;
    int _steps = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_PhysicsStepHumanoids(benchmark::State& state) {
    const bool walking = state.range(0) != 0;
    EngineScene engine;
    BareScene bare;
    // These steps count towards the walkers' turn too, so the first one comes 100 steps into the
    // timed loop.
    for (int i = 0; i < kWarmUpSteps; ++i) {
        engine.Step(walking);
        bare.Step(walking);
    }
    // The two alternate step by step, so both see the same machine state over the run.
    double engineSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.Step(walking);
        const double e = Seconds(start);
        engineSeconds += e;
        // The library is told the engine's time alone, so the bare step affects neither the
        // reported time nor the number of iterations chosen; it shows up in the counters.
        state.SetIterationTime(e);
        start = std::chrono::steady_clock::now();
        bare.Step(walking);
        bareSeconds += Seconds(start);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["us_per_step"] = 1e6 * engineSeconds / steps;
    state.counters["bare_us_per_step"] = 1e6 * bareSeconds / steps;
    state.counters["ratio_vs_bare"] = engineSeconds / bareSeconds;
}
BENCHMARK(BM_PhysicsStepHumanoids)
    ->ArgName("walking")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
