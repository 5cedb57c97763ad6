#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/RaycastHit.h"

struct btBroadphasePair;
class btBroadphaseInterface;
struct btDbvtBroadphase;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
struct btDispatcherInfo;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class GameObject;
class Joint;
class Transform;
class Rigidbody;
struct Collision;

/// The world's physics: a Bullet dynamics world kept in step with the colliders, rigid bodies and
/// joints of the live scene. Made on demand with `World::Current().GetSystem<PhysicsWorld>()`;
/// game code goes through `Physics` instead.
///
/// Each physics step brings Bullet up to date with the components (new and changed colliders,
/// bodies and joints; transforms moved by code; layers changed), steps it exactly once by the
/// step's dt, writes dynamic bodies' poses to their transforms, then delivers the step's contact
/// notifications. They are delivered after Bullet has finished, in this order: trigger enters,
/// trigger stays (every step for every pair still touching, the entering step included), trigger
/// exits, collision enters, collision exits. Within each kind pairs come in a fixed order (by the
/// colliders' creation order), and each pair notifies both parties: the components of each
/// collider's object, and of its rigid body's object when that is another one. Notifications go to
/// every component of an active object, enabled or not, so a disabled component can react by
/// enabling itself.
///
/// Pairs are filtered before Bullet looks at them: two colliders touch when at least one has a
/// rigid body, at least one is dynamic or a trigger, their objects' layers collide in the project
/// settings, no joint keeps their bodies apart, and they are not ignored (Physics::IgnoreCollision).
class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void PhysicsStep(float dt) override;
    /// Sweeps the ignored pairs of the colliders destroyed in the frame, all in one pass.
    void AfterDestruction() override;
    /// Brings Bullet up to date with the components without stepping (queries do this first).
    void Sync();

    /// See Physics::Raycast.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 uint32_t layerMask, bool hitTriggers);
    /// See Physics::IgnoreCollision.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool IsIgnoring(const Collider& a, const Collider& b) const;
    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    class PairFilter;
    class RayFilter;
    class PairCache;

    /// Two colliders touching after a step; `a` has the lower id.
    struct ContactPair {
        uint64_t key = 0;
        Collider* a = nullptr;  // nullptr once either party left the simulation
        Collider* b = nullptr;
        bool trigger = false;
        uint8_t count = 0;
        std::array<ContactPoint, 4> points{};  // normals point from b towards a
        glm::vec3 impulse{0.0f};               // applied to a
    };
    enum class Notice { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

    /// Shape of the bodies without colliders; shared, never scaled.
    static btCollisionShape* EmptyShape();

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void MarkDirty(Collider& c);
    void MarkDirty(Rigidbody& body);
    void MarkDirty(Joint& joint);
    void ForgetIgnores(Collider& c);
    void SweepForgotten();

    /// What the per-step passes read of a component, kept side by side.
    struct TrackedCollider {
        Collider* collider;
        const GameObject* object;
        const Transform* transform;
    };
    struct TrackedBody {
        Rigidbody* body;
        const Transform* transform;
        btRigidBody* bullet;
    };

    // Bringing Bullet up to date.
    void SyncColliders(bool step);
    void Flush();
    void Place(Collider& c);
    void Detach(Collider& c);
    void TakeOut(Rigidbody& body);
    /// Puts the body in Bullet as its settings say; `wake` keeps a dormant one in the simulation.
    void Build(Rigidbody& body, bool wake = false);
    void BuildJoint(Joint& joint);
    void DropConstraint(Joint& joint, bool restorePair);
    void SyncBodies(bool step);
    void WriteBack();
    void Reinsert(btCollisionObject& object);
    /// Transform::Rotation, remembered for the rest of the Flush: a bone's rotation multiplies up its
    /// whole chain of parents, and building a crowd's bodies and joints asks for the same chains
    /// again and again. The same products in the same order, so the same values to the bit.
    glm::quat WorldRotation(const Transform& t);
    Rigidbody* FindBody(const Collider& c) const;

    // Filtering.
    /// Bullet's narrow phase for one pair of the broadphase, skipped where no contact can come of it.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    /// Whether trigger notifications for this Bullet object reach any component that hears them.
    static bool Heard(const btCollisionObject& object);
    bool PairAllowed(const btCollisionObject& a, const btCollisionObject& b) const;
    bool LayersCollide(uint32_t a, uint32_t b) const;
    bool AllIgnored(const btCollisionObject& a, const btCollisionObject& b) const;
    static Collider* ColliderOf(const btCollisionObject& object, int child);
    static std::span<Collider* const> CollidersOf(const btCollisionObject& object, Collider*& single);
    static void ColliderPose(const Collider& c, glm::vec3& position, glm::quat& rotation);
    static btCollisionObject* BulletObjectOf(const Collider& c);

    // Contacts.
    void GatherContacts();
    void DeliverContacts();
    void Deliver(Notice notice, ContactPair& pair);
    void Notify(Notice notice, Collider& self, Collider& other, ContactPair& pair, bool selfIsA);
    void NotifyObject(GameObject& object, Notice notice, Collider& other, const Collision* collision);
    void DropPairs(const Collider& c);
    static uint64_t PairKey(uint32_t a, uint32_t b);

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<PairCache> _pairs;  // the broadphase's, outliving it
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, 32> _layerRows{};  // bit j of row i: layers i and j collide

    std::vector<TrackedCollider> _colliders;
    std::vector<TrackedBody> _bodies;  // sorted by transform depth when `_bodiesSorted`
    uint64_t _layerChangesSeen = 0;
    std::vector<Joint*> _joints;
    bool _bodiesSorted = true;
    bool _bulkInsert = false;  // the broadphase finds new pairs in one pass at the next step
    std::vector<Ref<Collider>> _dirtyColliders;
    std::vector<Ref<Rigidbody>> _dirtyBodies;
    std::vector<Ref<Joint>> _dirtyJoints;
    std::vector<uint64_t> _ignored;    // sorted pair keys of colliders that pass through each other
    std::vector<Collider*> _ignoring;  // colliders in `_ignored`, told when this world goes first
    // Ids of colliders gone since `_ignored` was last swept of their keys. Ids are never given
    // twice, so a gone collider's keys match no live pair and can wait to be swept in one pass.
    std::vector<uint32_t> _forgotten;
    std::vector<Collider*> _scratch;
    struct KnownRotation {
        const Transform* transform = nullptr;
        uint64_t flush = 0;  // entries of earlier flushes count as empty
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<KnownRotation> _rotations;  // open addressing; the size is a power of two
    size_t _rotationsKnown = 0;
    uint64_t _flushes = 0;

    std::vector<ContactPair> _current;   // this step's pairs, sorted by key
    std::vector<ContactPair> _previous;  // the last step's
    std::vector<uint32_t> _entered;      // indices into _current
    std::vector<uint32_t> _exited;       // indices into _previous
};

}  // namespace engine
