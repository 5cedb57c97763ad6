#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// A Bullet object's user index says what the pair filter needs without chasing pointers; its
// user pointer is the Rigidbody or the Collider, its second user index the mask of its layers.
constexpr int kBodyObject = 1;    // the body of a Rigidbody (otherwise a collider's own object)
constexpr int kHasRigidbody = 2;  // moves with a rigid body

// Points closer than this count as touching, so resting contacts do not flicker in and out.
constexpr float kContactOffset = 0.01f;
constexpr float kMaxRayLength = 1e5f;
constexpr float kFriction = 0.6f;
constexpr float kMinMass = 1e-7f;
// Bullet's default sleeping speeds (0.8 units/s) would stop bodies that are still sliding.
constexpr float kSleepingLinear = 0.1f;
constexpr float kSleepingAngular = 0.1f;
constexpr float kBroadphaseMargin = 0.2f;
constexpr size_t kContactRoom = 1024;
// Objects joining in one go from which the broadphase pairs them up in one pass.
constexpr size_t kBulkInsert = 64;

bool IsTriggerObject(const btCollisionObject& o) {
    return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

bool SameScale(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 tolerance = 1e-5f * glm::max(glm::abs(a), glm::vec3(1.0f));
    return glm::all(glm::lessThanEqual(glm::abs(a - b), tolerance));
}

// The rotation of a world matrix; cheaper than multiplying the parents' rotations up the hierarchy.
// `fromAxes` says whether it came from the matrix's axes alone (not from the hierarchy's rotations,
// which a squashed or mirrored matrix needs).
glm::quat RotationOf(const glm::mat4& m, const glm::vec3& s, const Transform& t, bool* fromAxes = nullptr) {
    if (fromAxes) *fromAxes = false;
    if (s.x < 1e-12f || s.y < 1e-12f || s.z < 1e-12f) return t.Rotation();
    const glm::vec3 x = glm::vec3(m[0]) / s.x;
    const glm::vec3 y = glm::vec3(m[1]) / s.y;
    const glm::vec3 z = glm::vec3(m[2]) / s.z;
    const glm::mat3 r(x, y, z);
    if (glm::determinant(r) < 0.0f) return t.Rotation();  // mirrored: no rotation matches the matrix
    if (fromAxes) *fromAxes = true;
    return glm::normalize(glm::quat_cast(r));
}

glm::quat RotationOf(const glm::mat4& m, const Transform& t, bool* fromAxes = nullptr) {
    return RotationOf(m, bullet::LossyScale(m), t, fromAxes);
}

// Unity-style drag (velocity scaled by about e^-drag per second) as Bullet's damping fraction.
float Damping(float drag) {
    return 1.0f - std::exp(-std::max(drag, 0.0f));
}

// A shape's own box (its local bounds, margin included) turned with its object: much tighter than
// the world-aligned box round a sword held at a slant.
struct OrientedBox {
    btVector3 centre;
    btMatrix3x3 axes;  // columns
    btVector3 half;
    btScalar reach;  // the distance at which Bullet keeps contact points for the shape
};

OrientedBox BoxOf(const btCollisionObject& o) {
    static const btTransform identity = btTransform::getIdentity();
    btVector3 lo;
    btVector3 hi;
    o.getCollisionShape()->getAabb(identity, lo, hi);
    const btTransform& t = o.getWorldTransform();
    const btVector3 centre = 0.5f * (lo + hi);
    const btVector3 half = 0.5f * (hi - lo);
    // What btCollisionShape::getContactBreakingThreshold works out from the same bounds, without
    // asking the shape for them twice more.
    return {t(centre), t.getBasis(), half, (centre.length() + half.length()) * gContactBreakingThreshold};
}

// Whether the two boxes lie more than `gap` apart along one of the fifteen axes that can part two
// boxes (each one's three sides and the nine crossings of their edges). Apart along an axis means
// at least that far apart, so nothing inside them is any nearer.
bool ApartBy(const OrientedBox& a, const OrientedBox& b, btScalar gap) {
    // b's axes in a's frame, with a little slack so that nearly parallel edges give no false parting.
    btScalar r[3][3];
    btScalar ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = a.axes.getColumn(i).dot(b.axes.getColumn(j));
            ar[i][j] = std::abs(r[i][j]) + 1e-5f;
        }
    const btVector3 d = b.centre - a.centre;
    const btScalar t[3] = {d.dot(a.axes.getColumn(0)), d.dot(a.axes.getColumn(1)),
                           d.dot(a.axes.getColumn(2))};
    for (int i = 0; i < 3; ++i)
        if (std::abs(t[i]) >
            a.half[i] + b.half[0] * ar[i][0] + b.half[1] * ar[i][1] + b.half[2] * ar[i][2] + gap)
            return true;
    for (int j = 0; j < 3; ++j)
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >
            a.half[0] * ar[0][j] + a.half[1] * ar[1][j] + a.half[2] * ar[2][j] + b.half[j] + gap)
            return true;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The crossing of a's side i and b's side j, whose length is at most one.
            const btScalar distance = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            const btScalar reach = a.half[i1] * ar[i2][j] + a.half[i2] * ar[i1][j] + b.half[j1] * ar[i][j2] +
                                   b.half[j2] * ar[i][j1];
            if (distance > reach + gap) return true;
        }
    }
    return false;
}

void DropPoints(btBroadphasePair& pair) {
    if (!pair.m_algorithm) return;
    // Kept between calls so that steady steps allocate nothing.
    static thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

bool HeardOn(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->GetType().hooks & HookTrigger) return true;
    return false;
}

}  // namespace

bool PhysicsWorld::Heard(const btCollisionObject& object) {
    // Notifications go to each collider's object and to its rigid body's object.
    if (object.getUserIndex() & kBodyObject) {
        const auto& body = *static_cast<const Rigidbody*>(object.getUserPointer());
        if (HeardOn(body.GetGameObject())) return true;
        for (const Collider* c : body._attached)
            if (HeardOn(c->GetGameObject())) return true;
        return false;
    }
    const auto& c = *static_cast<const Collider*>(object.getUserPointer());
    return HeardOn(c.GetGameObject()) || (c._follow && HeardOn(c._follow->GetGameObject()));
}

// The broadphase pairs objects by boxes grown by its 20 cm margin, so in a crowd most of its pairs
// are a sword's length apart and Bullet's narrow phase (GJK) would find nothing for them step after
// step. A pair is handed on only where the objects' own boxes, grown by the distance at which Bullet
// keeps contact points for them, overlap, and where their shapes' boxes turned with them are not
// twice that distance apart; otherwise no point can exist, and the ones a pair still holds from an
// earlier step are dropped, as Bullet's own refresh would drop them (a kept point whose two ends
// are that far apart is either that far off along its normal or has slid that far sideways).
//
// A pair with a trigger is worked out only while a component on either side hears trigger
// notifications: a humanoid's bone triggers on the floor, or the preview copies' bones against
// each other, would otherwise run GJK every step for nobody. A component that starts hearing
// while such a pair overlaps gets its enter at the next step.
void PhysicsWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    const auto& oa = *static_cast<const btCollisionObject*>(a.m_clientObject);
    const auto& ob = *static_cast<const btCollisionObject*>(b.m_clientObject);
    // Only a trigger is worth the turned boxes' test: swords and bones lie at a slant, while the
    // upright capsules and the floor pairs that reach this far nearly always touch.
    const bool trigger = IsTriggerObject(oa) || IsTriggerObject(ob);
    const bool overlap = TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
    if (overlap && !trigger) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (trigger && !Heard(oa) && !Heard(ob)) {
        DropPoints(pair);
        return;
    }
    const OrientedBox boxA = BoxOf(oa);
    const OrientedBox boxB = BoxOf(ob);
    const btScalar reach = std::min(boxA.reach, boxB.reach);
    const btVector3 grow(reach, reach, reach);
    if ((!overlap &&
         !TestAabbAgainstAabb2(a.m_aabbMin - grow, a.m_aabbMax + grow, b.m_aabbMin, b.m_aabbMax)) ||
        (trigger && ApartBy(boxA, boxB, 2.0f * reach))) {
        DropPoints(pair);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bullet looks through every pair of the world twice for each object that leaves it, for the pairs
// that object is in. At the end of a preview some nine hundred of the copies' objects leave at
// once, most of them triggers touching nothing, and those searches were the largest part of taking
// them out. Each object counts the pairs it is in (in its third user index, which nothing else
// uses), and one in no pair is not searched for. Every pair is made and dropped through the two
// overridden calls; an object's count is set to 0 just before it enters the world.
class PhysicsWorld::PairCache final : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override {
        const int before = getNumOverlappingPairs();
        btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
        if (getNumOverlappingPairs() != before) {
            Count(*a, 1);
            Count(*b, 1);
        }
        return pair;
    }

    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b,
                                btDispatcher* dispatcher) override {
        const int before = getNumOverlappingPairs();
        void* data = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
        if (getNumOverlappingPairs() != before) {
            Count(*a, -1);
            Count(*b, -1);
        }
        return data;
    }

    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        if (InPairs(*proxy)) btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
    }

    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        if (InPairs(*proxy))
            btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
    }

    /// Before `object` enters the world: it is in no pair yet.
    static void Entering(btCollisionObject& object) { object.setUserIndex3(0); }

private:
    static btCollisionObject& Owner(const btBroadphaseProxy& proxy) {
        return *static_cast<btCollisionObject*>(proxy.m_clientObject);
    }
    static void Count(const btBroadphaseProxy& proxy, int change) {
        btCollisionObject& owner = Owner(proxy);
        owner.setUserIndex3(owner.getUserIndex3() + change);
    }
    // Anything but a count of 0 (an object that entered some other way) is searched for as before.
    static bool InPairs(const btBroadphaseProxy& proxy) {
        return !proxy.m_clientObject || Owner(proxy).getUserIndex3() != 0;
    }
};

class PhysicsWorld::PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : _world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return _world.PairAllowed(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                  *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld& _world;
};

class PhysicsWorld::RayFilter final : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayFilter(const btVector3& from, const btVector3& to, uint32_t mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), _mask(mask), _hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!_hitTriggers && IsTriggerObject(o)) return false;
        return (static_cast<uint32_t>(o.getUserIndex2()) & _mask) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderOf(*result.m_collisionObject, child);
        // A body's colliders may lie on different layers: the mask applies to the one that was hit.
        if (!c || !((1u << (c->_layer & 31)) & _mask)) return m_closestHitFraction;
        hit = c;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    Collider* hit = nullptr;

private:
    uint32_t _mask;
    bool _hitTriggers;
};

namespace {
// Bullet keeps a pool of contact manifolds and one of collision algorithms, 4096 of each by default,
// and writes every element when it makes them: 4.5 MB of memory touched in every world. The busiest
// levels hold at most about 170 manifolds at once; past a pool's end Bullet takes from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _pairs(std::make_unique<PairCache>()), _broadphase(std::make_unique<btDbvtBroadphase>(_pairs.get())),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())),
      _filter(std::make_unique<PairFilter>(*this)) {
    _world->setGravity(ToBt(_gravity));
    _dispatcher->setNearCallback(&NearCallback);
    // The broadphase keeps each moving object's box this much larger than the object and looks
    // for new neighbours only when the object leaves it. Bullet's 5 cm is less than a running
    // humanoid's bones travel in a step, so each of them searched the trees every step.
    gDbvtMargin = kBroadphaseMargin;
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    // Sleeping and static objects keep their boxes; the ones code moves are updated by hand.
    _world->setForceUpdateAllAabbs(false);
    const ProjectSettings& settings = World::Current().Settings();
    for (int i = 0; i < ProjectSettings::LayerCount; ++i)
        for (int j = 0; j < ProjectSettings::LayerCount; ++j)
            if (settings.LayersCollide(i, j)) _layerRows[i] |= 1u << j;
    // Room for the contacts of a busy level from the start, so that its first minutes do not grow
    // the lists again and again.
    _current.reserve(kContactRoom);
    _previous.reserve(kContactRoom);
    _entered.reserve(kContactRoom);
    _exited.reserve(kContactRoom);
}

PhysicsWorld::~PhysicsWorld() {
    // Only a world torn down without shutting down still has live components here.
    while (!_joints.empty()) RemoveJoint(*_joints.back());
    while (!_bodies.empty()) RemoveBody(*_bodies.back().body);
    while (!_colliders.empty()) RemoveCollider(*_colliders.back().collider);
    for (Collider* c : _ignoring) c->_ignoring = nullptr;
    _world->getPairCache()->setOverlapFilterCallback(nullptr);
}

btCollisionShape* PhysicsWorld::EmptyShape() {
    static btEmptyShape shape;
    return &shape;
}

// ---------------------------------------------------------------------------------------------------
// Components joining and leaving.

void PhysicsWorld::AddCollider(Collider& c) {
    c._physics = this;
    c._index = static_cast<int32_t>(_colliders.size());
    _colliders.push_back(TrackedCollider{&c, &c.GetGameObject(), &c.GetTransform()});
    MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    Detach(c);
    DropPairs(c);
    _colliders[static_cast<size_t>(c._index)] = _colliders.back();
    _colliders[static_cast<size_t>(c._index)].collider->_index = c._index;
    _colliders.pop_back();
    c._index = -1;
    c._physics = nullptr;
    c._dirty = false;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    body._physics = this;
    body._index = static_cast<int32_t>(_bodies.size());
    body._depth = Depth(body.GetTransform());
    if (!_bodies.empty() && _bodies.back().body->_depth > body._depth) _bodiesSorted = false;
    _bodies.push_back(TrackedBody{&body, &body.GetTransform(), body._body.get()});
    MarkDirty(body);
    // Live colliders below it belong to it from now on.
    _scratch.clear();
    body.GetGameObject().GetComponentsInChildren<Collider>(_scratch);
    for (Collider* c : _scratch)
        if (c->_physics == this) MarkDirty(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    while (!body._joints.empty()) {
        Joint& joint = *body._joints.back();
        DropConstraint(joint, false);
        MarkDirty(joint);
    }
    for (Collider* c : body._attached) {
        c->_owner = nullptr;
        MarkDirty(*c);
    }
    body._attached.clear();
    TakeOut(body);
    // The triggers that followed it are placed again, in the order of the collider list as ever:
    // looking for them through the whole list for every body made the end of a preview, which
    // takes hundreds of bodies out at once, take time in the square of the level's size.
    std::sort(body._followers.begin(), body._followers.end(),
              [](const Collider* a, const Collider* b) { return a->_index < b->_index; });
    for (Collider* c : body._followers) {
        c->_follow = nullptr;
        MarkDirty(*c);
    }
    body._followers.clear();
    _bodies[static_cast<size_t>(body._index)] = _bodies.back();
    _bodies[static_cast<size_t>(body._index)].body->_index = body._index;
    _bodies.pop_back();
    _bodiesSorted = false;
    body._index = -1;
    body._physics = nullptr;
    body._dirty = false;
    body._dormant = false;
    body._hasMovePosition = body._hasMoveRotation = body._movedByCode = false;
}

void PhysicsWorld::AddJoint(Joint& joint) {
    joint._physics = this;
    joint._index = static_cast<int32_t>(_joints.size());
    _joints.push_back(&joint);
    MarkDirty(joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    DropConstraint(joint, true);
    Joint* last = _joints.back();
    _joints[static_cast<size_t>(joint._index)] = last;
    last->_index = joint._index;
    _joints.pop_back();
    joint._index = -1;
    joint._physics = nullptr;
    joint._dirty = false;
}

void PhysicsWorld::MarkDirty(Collider& c) {
    if (c._dirty) return;
    c._dirty = true;
    _dirtyColliders.emplace_back(&c);
}

void PhysicsWorld::MarkDirty(Rigidbody& body) {
    if (body._dirty) return;
    body._dirty = true;
    _dirtyBodies.emplace_back(&body);
}

void PhysicsWorld::MarkDirty(Joint& joint) {
    if (joint._dirty) return;
    joint._dirty = true;
    _dirtyJoints.emplace_back(&joint);
}

// ---------------------------------------------------------------------------------------------------
// Bringing Bullet up to date.

void PhysicsWorld::Sync() {
    SyncColliders(false);
    Flush();
    SyncBodies(false);
}

void PhysicsWorld::Flush() {
    if (!_bodiesSorted) {
        // Stable by depth, without the buffer std::stable_sort allocates: the indices still say the
        // order before the sort.
        std::sort(_bodies.begin(), _bodies.end(), [](const TrackedBody& a, const TrackedBody& b) {
            return a.body->_depth != b.body->_depth ? a.body->_depth < b.body->_depth
                                                    : a.body->_index < b.body->_index;
        });
        for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i].body->_index = static_cast<int32_t>(i);
        _bodiesSorted = true;
    }
    if (_dirtyColliders.empty() && _dirtyBodies.empty() && _dirtyJoints.empty()) return;
    ++_flushes;
    _rotationsKnown = 0;
    // Many objects at once (the preview copies of a crowd): rather than look each one up in the
    // broadphase's trees as it goes in, and again as it first moves, the next step pairs up every
    // moving object in one pass over the trees.
    if (_dirtyColliders.size() + _dirtyBodies.size() >= kBulkInsert) {
        _bulkInsert = true;
        _broadphase->m_deferedcollide = true;
    }
    // Colliders first (they mark the bodies they leave and join), then bodies, then joints.
    for (size_t i = 0; i < _dirtyColliders.size(); ++i) {
        Collider* c = _dirtyColliders[i].Get();
        if (!c || !c->_dirty || c->_physics != this) continue;
        c->_dirty = false;
        Place(*c);
    }
    _dirtyColliders.clear();
    bool built = false;
    for (size_t i = 0; i < _dirtyBodies.size(); ++i) {
        Rigidbody* body = _dirtyBodies[i].Get();
        if (!body || !body->_dirty || body->_physics != this) continue;
        body->_dirty = false;
        Build(*body);
        built = true;
    }
    _dirtyBodies.clear();
    // Joints wait until both their bodies are in the simulation.
    if (built)
        for (Joint* joint : _joints)
            if (!joint->_constraint) MarkDirty(*joint);
    for (size_t i = 0; i < _dirtyJoints.size(); ++i) {
        Joint* joint = _dirtyJoints[i].Get();
        if (!joint || !joint->_dirty || joint->_physics != this) continue;
        joint->_dirty = false;
        BuildJoint(*joint);
    }
    _dirtyJoints.clear();
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        if (body && body->_physics == this) return body;
    }
    return nullptr;
}

void PhysicsWorld::ColliderPose(const Collider& c, glm::vec3& position, glm::quat& rotation) {
    const Transform& t = c.GetTransform();
    const glm::mat4& m = t.LocalToWorldMatrix();
    position = glm::vec3(m * glm::vec4(c.ShapeCenter(), 1.0f));
    rotation = RotationOf(m, t);
}

void PhysicsWorld::Place(Collider& c) {
    Detach(c);
    const glm::mat4& m = c.GetTransform().LocalToWorldMatrix();
    const glm::vec3 scale = bullet::LossyScale(m);
    if (!c._shape || c._shapeStale || !SameScale(scale, c._shapeScale)) {
        c._shape = c.CreateShape(scale);
        c._shapeScale = scale;
        c._shapeStale = false;
    }
    c._layer = c.GetGameObject().Layer();
    c._synced = m;
    Rigidbody* body = FindBody(c);
    if (body && !c._isTrigger) {
        c._owner = body;
        body->_attached.push_back(&c);
        MarkDirty(*body);
        return;
    }
    // A trigger keeps an object of its own even on a body, so that it reports overlaps without
    // pushing; on a body it follows its transform like a kinematic object.
    c._follow = body;
    if (body) body->_followers.push_back(&c);
    if (!c._object) c._object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c._object;
    o.setCollisionShape(c._shape.get());
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setUserPointer(&c);
    o.setUserIndex(body ? kHasRigidbody : 0);
    o.setUserIndex2(static_cast<int>(1u << (c._layer & 31)));
    o.setFriction(kFriction);
    glm::vec3 p;
    glm::quat q;
    ColliderPose(c, p, q);
    o.setWorldTransform(ToBt(p, q));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    // A static object is awake for its first step, so it meets what already sleeps inside it.
    o.forceActivationState(body ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    c._wakeSteps = body ? 0 : 1;
    PairCache::Entering(o);
    _world->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c._objectInWorld = true;
}

void PhysicsWorld::Detach(Collider& c) {
    if (Rigidbody* owner = c._owner) {
        std::erase(owner->_attached, &c);
        c._owner = nullptr;
        TakeOut(*owner);
        MarkDirty(*owner);
    }
    if (c._objectInWorld) {
        _world->removeCollisionObject(c._object.get());
        c._objectInWorld = false;
    }
    if (Rigidbody* follow = c._follow) {
        std::erase(follow->_followers, &c);
        c._follow = nullptr;
    }
}

glm::quat PhysicsWorld::WorldRotation(const Transform& t) {
    const Transform* parent = t.Parent();
    if (!parent) return t.LocalRotation();
    const auto slot = [this](const Transform* key) {
        const size_t mask = _rotations.size() - 1;
        size_t i = (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull & mask;
        while (_rotations[i].flush == _flushes && _rotations[i].transform != key) i = (i + 1) & mask;
        return i;
    };
    if (!_rotations.empty()) {
        const KnownRotation& known = _rotations[slot(&t)];
        if (known.flush == _flushes) return known.rotation;
    }
    const glm::quat rotation = glm::normalize(WorldRotation(*parent) * t.LocalRotation());
    if (2 * (_rotationsKnown + 1) > _rotations.size()) {
        std::vector<KnownRotation> old(std::max<size_t>(256, 2 * _rotations.size()));
        old.swap(_rotations);
        for (const KnownRotation& entry : old)
            if (entry.flush == _flushes) _rotations[slot(entry.transform)] = entry;
    }
    _rotations[slot(&t)] = KnownRotation{&t, _flushes, rotation};
    ++_rotationsKnown;
    return rotation;
}

void PhysicsWorld::TakeOut(Rigidbody& body) {
    if (body._inBullet) {
        _world->removeRigidBody(body._body.get());
        body._inBullet = false;
    }
    // No collider's shape stays referenced: a collider may be freed before the body is rebuilt.
    body._body->setCollisionShape(EmptyShape());
    body._compound.reset();
}

void PhysicsWorld::Build(Rigidbody& body, bool wake) {
    TakeOut(body);
    btRigidBody& rb = *body._body;
    const Transform& t = body.GetTransform();
    const glm::vec3 position = t.Position();
    const glm::quat rotation = WorldRotation(t);
    const glm::quat toLocal = glm::inverse(rotation);
    const glm::vec3 oldOffsetPosition = body._offsetPosition;
    const glm::quat oldOffsetRotation = body._offsetRotation;

    // One collider centres the body on its shape; several make a compound about the object's origin.
    btCollisionShape* shape = EmptyShape();
    body._offsetPosition = glm::vec3(0.0f);
    body._offsetRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    uint32_t layers = 0;
    glm::vec3 p;
    glm::quat q;
    if (body._attached.size() == 1) {
        Collider& c = *body._attached[0];
        ColliderPose(c, p, q);
        body._offsetPosition = toLocal * (p - position);
        body._offsetRotation = glm::normalize(toLocal * q);
        shape = c._shape.get();
    } else if (!body._attached.empty()) {
        body._compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body._attached.size()));
        for (Collider* c : body._attached) {
            ColliderPose(*c, p, q);
            body._compound->addChildShape(ToBt(toLocal * (p - position), glm::normalize(toLocal * q)),
                                          c->_shape.get());
        }
        shape = body._compound.get();
    }
    for (Collider* c : body._attached) layers |= 1u << (c->_layer & 31);
    rb.setCollisionShape(shape);

    const btTransform world =
        ToBt(position + rotation * body._offsetPosition, glm::normalize(rotation * body._offsetRotation));
    rb.setWorldTransform(world);
    rb.setInterpolationWorldTransform(world);
    body._synced = t.LocalToWorldMatrix();
    body._syncedTurn = false;  // the turn above comes from the hierarchy's rotations

    const int flags = rb.getCollisionFlags() &
                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body._isKinematic) {
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        // After setMassProps, which marks every massless body static: a kinematic one must stay
        // among the moving bodies for Bullet to derive its velocity from its motion.
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(body._mass, kMinMass);
        btVector3 inertia(mass, mass, mass);
        if (!body._attached.empty() && (shape->isConvex() || shape->isCompound()))
            shape->calculateLocalInertia(mass, inertia);
        rb.setMassProps(mass, inertia);
        rb.setCollisionFlags(flags);
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0.0f);
    }
    rb.updateInertiaTensor();
    rb.setAngularFactor(body._freezeRotation ? 0.0f : 1.0f);
    if (body._freezeRotation) rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.setDamping(Damping(body._drag), Damping(body._angularDrag));
    rb.setSleepingThresholds(kSleepingLinear, kSleepingAngular);
    rb.setFriction(kFriction);
    rb.setUserPointer(&body);
    rb.setUserIndex(kBodyObject | kHasRigidbody);
    rb.setUserIndex2(static_cast<int>(layers));
    rb.setFlags(body._useGravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                 : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // A kinematic body without solid colliders meets nothing and moves nothing: a humanoid's bones
    // while it stands (their triggers have objects of their own). Bullet would still carry it in
    // its broadphase, and a crowd of such bones (the preview copies' above all) costs more there
    // than all the rest of a step. It joins the simulation when it gets a collider, turns
    // dynamic, is moved by MovePosition, or a joint ties it to a dynamic body.
    body._dormant = !wake && body._isKinematic && body._attached.empty() && body._joints.empty() &&
                    !body._hasMovePosition && !body._hasMoveRotation;
    if (body._dormant) return;
    PairCache::Entering(rb);
    _world->addRigidBody(&rb);
    rb.setGravity(body._useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));
    body._inBullet = true;

    // Joint frames are kept in the body's frame, which has just moved relative to the object.
    if (body._offsetPosition != oldOffsetPosition || body._offsetRotation != oldOffsetRotation) {
        while (!body._joints.empty()) {
            Joint& joint = *body._joints.back();
            DropConstraint(joint, false);
            MarkDirty(joint);
        }
    }
}

void PhysicsWorld::BuildJoint(Joint& joint) {
    DropConstraint(joint, true);
    Rigidbody* a = joint.GetGameObject().GetComponent<Rigidbody>();
    Rigidbody* b = joint._connectedBody.Get();
    if (!a || a->_physics != this || (!a->_inBullet && !a->_dormant)) return;
    if (b && (b == a || b->_physics != this || (!b->_inBullet && !b->_dormant))) return;
    // Frames are kept in the objects' spaces, so rebuilding a body (kinematic to dynamic, new
    // colliders) keeps the rest pose; Bullet wants them in the bodies' own frames.
    auto objectPose = [this](const Transform& x) { return ToBt(x.Position(), WorldRotation(x)); };
    auto bodyOffset = [](const Rigidbody& r) { return ToBt(r._offsetPosition, r._offsetRotation); };
    const Transform& t = joint.GetTransform();
    auto worldFrame = [this, &joint, &t] {
        return ToBt(t.TransformPoint(joint._anchor), glm::normalize(WorldRotation(t) * joint.LocalFrame()));
    };
    // The rest pose is the one the bodies have when the joint first finds them both, whether or
    // not it holds anything yet.
    if (!joint._restTaken) {
        const btTransform world = worldFrame();
        const btTransform rest = b ? objectPose(b->GetTransform()).inverse() * world : world;
        joint._restPosition = ToGlm(rest.getOrigin());
        joint._restRotation = ToGlm(rest.getRotation());
        joint._restTaken = true;
    }
    // A joint holds nothing between bodies that do not move in the simulation (a standing
    // humanoid's bones); it waits for one of them to turn dynamic. One that holds a dynamic body
    // brings its dormant partner into the simulation.
    if (a->_dormant || (b && b->_dormant)) {
        const bool aMoves = a->_inBullet && !a->_isKinematic;
        const bool bMoves = b && b->_inBullet && !b->_isKinematic;
        if (!aMoves && !bMoves) return;
        if (a->_dormant) Build(*a, true);
        if (b && b->_dormant) Build(*b, true);
    }
    const btTransform world = worldFrame();
    const btTransform inObjectA = objectPose(t).inverse() * world;
    const btTransform inObjectB = ToBt(joint._restPosition, joint._restRotation);
    auto toFrame = [](const btTransform& x) {
        return Joint::Frame{ToGlm(x.getOrigin()), ToGlm(x.getRotation())};
    };
    const Joint::Frame inA = toFrame(bodyOffset(*a).inverse() * inObjectA);
    const Joint::Frame inB = toFrame(b ? bodyOffset(*b).inverse() * inObjectB : inObjectB);
    joint._constraint = joint.CreateConstraint(*a->_body, b ? b->_body.get() : nullptr, inA, inB);
    joint._keptApart = b && !joint._enableCollision;
    _world->addConstraint(joint._constraint.get(), joint._keptApart);
    joint._bodyA = a;
    joint._bodyB = b;
    a->_joints.push_back(&joint);
    if (b) b->_joints.push_back(&joint);
    // Bodies that already overlap keep their pair until it is dropped and the filter sees the joint.
    if (joint._keptApart)
        _world->getPairCache()->removeOverlappingPair(a->_body->getBroadphaseHandle(),
                                                      b->_body->getBroadphaseHandle(), _dispatcher.get());
}

void PhysicsWorld::DropConstraint(Joint& joint, bool restorePair) {
    if (!joint._constraint) return;
    _world->removeConstraint(joint._constraint.get());
    Rigidbody* a = joint._bodyA;
    Rigidbody* b = joint._bodyB;
    if (a) std::erase(a->_joints, &joint);
    if (b) std::erase(b->_joints, &joint);
    joint._constraint.reset();
    joint._bodyA = joint._bodyB = nullptr;
    if (restorePair && joint._keptApart && a && b && a->_inBullet && b->_inBullet) Reinsert(*a->_body);
    joint._keptApart = false;
}

void PhysicsWorld::Reinsert(btCollisionObject& object) {
    // Bullet asks the filter about a pair only when the pair appears; going out and back in makes
    // it ask again about everything the object overlaps.
    if (object.getUserIndex() & kBodyObject) {
        auto& rb = static_cast<btRigidBody&>(object);
        const Rigidbody& body = *static_cast<const Rigidbody*>(object.getUserPointer());
        _world->removeRigidBody(&rb);
        PairCache::Entering(rb);
        _world->addRigidBody(&rb);
        rb.setGravity(body._useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));
    } else {
        _world->removeCollisionObject(&object);
        PairCache::Entering(object);
        _world->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorld::SyncColliders(bool step) {
    // Layers have no setter hook of their own; a global count of changes says when to look.
    const bool layersChanged = GameObject::LayerChanges() != _layerChangesSeen;
    _layerChangesSeen = GameObject::LayerChanges();
    glm::vec3 p;
    glm::quat q;
    for (const TrackedCollider& t : _colliders) {
        Collider& c = *t.collider;
        if (c._dirty) continue;
        if (layersChanged && t.object->Layer() != c._layer) {
            MarkDirty(c);
            continue;
        }
        const glm::mat4& m = t.transform->LocalToWorldMatrix();
        const bool moved = m != c._synced;
        bool turned = false;
        glm::vec3 scale(1.0f);
        if (moved) {
            // Only a change of the matrix's axes can change the scale; a new scale needs a new shape.
            turned = m[0] != c._synced[0] || m[1] != c._synced[1] || m[2] != c._synced[2];
            c._synced = m;
            if (turned) scale = bullet::LossyScale(m);
            if (turned && !SameScale(scale, c._shapeScale)) {
                MarkDirty(c);
                continue;
            }
        }
        // A body's own colliders move with it.
        if (!c._objectInWorld) continue;
        btCollisionObject& o = *c._object;
        if (moved) {
            p = glm::vec3(m * glm::vec4(c.ShapeCenter(), 1.0f));
            if (turned) {
                q = RotationOf(m, scale, *t.transform);
                o.setWorldTransform(ToBt(p, q));
            } else {
                // Axes unchanged: the rotation Bullet holds is the one they gave last time.
                o.getWorldTransform().setOrigin(ToBt(p));
            }
            if (!step) _world->updateSingleAabb(&o);
        }
        if (c._follow) continue;
        // A static object that code moves stays awake while it moves, so it meets sleeping bodies.
        if (moved) {
            if (!c._wakeSteps) o.forceActivationState(ACTIVE_TAG);
            c._wakeSteps = 2;
        }
        if (step && c._wakeSteps && --c._wakeSteps == 0) o.forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::SyncBodies(bool step) {
    glm::vec3 p;
    glm::quat q;
    for (const TrackedBody& tracked : _bodies) {
        Rigidbody* body = tracked.body;
        if (!body->_inBullet) {
            // What Bullet does with a kinematic body carried by its transform: every step its
            // velocity comes from the motion, which a teleport does not have.
            if (step && body->_dormant) {
                btRigidBody& rb = *tracked.bullet;
                rb.setLinearVelocity(btVector3(0, 0, 0));
                rb.setAngularVelocity(btVector3(0, 0, 0));
                body->_stepStartVelocity = glm::vec3(0.0f);
                body->_activeAtStepStart = true;
            }
            continue;
        }
        btRigidBody& rb = *tracked.bullet;
        const Transform& t = *tracked.transform;
        const glm::mat4& m = t.LocalToWorldMatrix();
        const bool moved = m != body->_synced;
        const bool moveAsked = step && (body->_hasMovePosition || body->_hasMoveRotation);
        if (moved && !moveAsked && body->_syncedTurn && m[0] == body->_synced[0] &&
            m[1] == body->_synced[1] && m[2] == body->_synced[2]) {
            // Shifted without turning (bones carried along by a walking body): the turn Bullet holds
            // is the one these axes gave, and the centre is offset from the origin as before, so the
            // sums are the ones a full sync would make.
            body->_synced = m;
            btTransform& world = rb.getWorldTransform();
            world.setOrigin(ToBt(glm::vec3(m[3]) + body->_syncedTurnedOffset));
            rb.setInterpolationWorldTransform(world);
            rb.activate(true);
            if (!step) _world->updateSingleAabb(&rb);
        } else if (moved || moveAsked) {
            if (moved) body->_synced = m;
            bool fromAxes = false;
            p = moved ? glm::vec3(m[3]) : body->Position();
            q = moved ? RotationOf(m, t, &fromAxes) : body->Rotation();
            if (moveAsked && body->_hasMovePosition) p = body->_movePosition;
            if (moveAsked && body->_hasMoveRotation) q = body->_moveRotation;
            const glm::vec3 turnedOffset = q * body->_offsetPosition;
            const btTransform world = ToBt(p + turnedOffset, glm::normalize(q * body->_offsetRotation));
            rb.setWorldTransform(world);
            // Only Bullet itself moves a dynamic body, and code asking for a move gives its own turn.
            body->_syncedTurn = fromAxes && !moveAsked && rb.isKinematicObject();
            body->_syncedTurnedOffset = turnedOffset;
            if (moveAsked && rb.isKinematicObject()) {
                // Bullet turns the motion since the last step into the kinematic body's velocity,
                // so it pushes what it meets on the way.
                body->_movedByCode = true;
            } else {
                // Moving the transform teleports: no velocity comes of the jump.
                rb.setInterpolationWorldTransform(world);
                rb.activate(true);
            }
            if (!step) _world->updateSingleAabb(&rb);
        }
        if (step) {
            body->_hasMovePosition = body->_hasMoveRotation = false;
            body->_stepStartVelocity = ToGlm(rb.getLinearVelocity());
            body->_activeAtStepStart = rb.isActive();
        }
    }
}

void PhysicsWorld::WriteBack() {
    // Parents come before their children, so a child's pose is not moved again by its parent's.
    for (const TrackedBody& tracked : _bodies) {
        Rigidbody* body = tracked.body;
        if (!body->_inBullet) continue;
        const btRigidBody& rb = *tracked.bullet;
        if (rb.isKinematicObject()) {
            if (!body->_movedByCode) continue;
            body->_movedByCode = false;
        } else if (!body->_activeAtStepStart && !rb.isActive()) {
            continue;
        }
        const btTransform& w = rb.getWorldTransform();
        const glm::quat rotation =
            glm::normalize(ToGlm(w.getRotation()) * glm::inverse(body->_offsetRotation));
        Transform& t = body->GetTransform();
        t.SetPositionAndRotation(ToGlm(w.getOrigin()) - rotation * body->_offsetPosition, rotation);
        body->_synced = t.LocalToWorldMatrix();
    }
}

void PhysicsWorld::PhysicsStep(float dt) {
    if (!(dt > 0.0f)) return;
    SyncColliders(true);
    Flush();
    SyncBodies(true);
    _world->stepSimulation(dt, 0, dt);
    if (_bulkInsert) {
        _bulkInsert = false;
        _broadphase->m_deferedcollide = false;
    }
    WriteBack();
    GatherContacts();
    DeliverContacts();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _world->setGravity(ToBt(gravity));
    // Bullet updates only awake bodies; sleeping ones must not wake with the old gravity.
    for (const TrackedBody& t : _bodies) {
        Rigidbody* body = t.body;
        if (!body->_inBullet || !body->_useGravity || body->_isKinematic) continue;
        body->_body->setGravity(ToBt(gravity));
        body->_body->activate();
    }
}

// ---------------------------------------------------------------------------------------------------
// Filtering.

uint64_t PhysicsWorld::PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int child) {
    if (!(object.getUserIndex() & kBodyObject)) return static_cast<Collider*>(object.getUserPointer());
    const auto& body = *static_cast<const Rigidbody*>(object.getUserPointer());
    if (body._attached.empty()) return nullptr;
    // A compound's points and ray hits carry the child index; a single shape's carry other things.
    if (body._compound && child >= 0 && static_cast<size_t>(child) < body._attached.size())
        return body._attached[static_cast<size_t>(child)];
    return body._attached[0];
}

std::span<Collider* const> PhysicsWorld::CollidersOf(const btCollisionObject& object, Collider*& single) {
    if (object.getUserIndex() & kBodyObject)
        return static_cast<const Rigidbody*>(object.getUserPointer())->_attached;
    single = static_cast<Collider*>(object.getUserPointer());
    return {&single, 1};
}

btCollisionObject* PhysicsWorld::BulletObjectOf(const Collider& c) {
    if (c._objectInWorld) return c._object.get();
    if (c._owner && c._owner->_inBullet) return c._owner->_body.get();
    return nullptr;
}

bool PhysicsWorld::LayersCollide(uint32_t a, uint32_t b) const {
    for (uint32_t bits = a; bits; bits &= bits - 1)
        if (_layerRows[static_cast<size_t>(std::countr_zero(bits))] & b) return true;
    return false;
}

bool PhysicsWorld::AllIgnored(const btCollisionObject& a, const btCollisionObject& b) const {
    Collider* singleA = nullptr;
    Collider* singleB = nullptr;
    const auto inA = CollidersOf(a, singleA);
    const auto inB = CollidersOf(b, singleB);
    if (inA.empty() || inB.empty()) return false;
    for (const Collider* x : inA)
        for (const Collider* y : inB)
            if (!std::binary_search(_ignored.begin(), _ignored.end(), PairKey(x->_id, y->_id))) return false;
    return true;
}

bool PhysicsWorld::PairAllowed(const btCollisionObject& a, const btCollisionObject& b) const {
    // Static colliders never meet each other; kinematic and static solids pass through each other
    // without a word. Triggers report whatever moves with a body.
    if (!((a.getUserIndex() | b.getUserIndex()) & kHasRigidbody)) return false;
    if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject() && !IsTriggerObject(a) &&
        !IsTriggerObject(b))
        return false;
    if (!LayersCollide(static_cast<uint32_t>(a.getUserIndex2()), static_cast<uint32_t>(b.getUserIndex2())))
        return false;
    // Bodies held together by a joint that keeps them apart.
    if (!a.checkCollideWith(&b) || !b.checkCollideWith(&a)) return false;
    return _ignored.empty() || !AllIgnored(a, b);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    const uint64_t key = PairKey(a._id, b._id);
    const auto it = std::lower_bound(_ignored.begin(), _ignored.end(), key);
    const bool listed = it != _ignored.end() && *it == key;
    btCollisionObject* oa = BulletObjectOf(a);
    btCollisionObject* ob = BulletObjectOf(b);
    if (ignore) {
        if (listed) return;
        _ignored.insert(it, key);
        for (Collider* c : {&a, &b}) {
            if (c->_ignoring) continue;
            c->_ignoring = this;
            c->_ignoringIndex = static_cast<int32_t>(_ignoring.size());
            _ignoring.push_back(c);
        }
        if (oa && ob && oa != ob && !PairAllowed(*oa, *ob))
            _world->getPairCache()->removeOverlappingPair(oa->getBroadphaseHandle(),
                                                          ob->getBroadphaseHandle(), _dispatcher.get());
    } else {
        if (!listed) return;
        _ignored.erase(it);
        if (oa && ob && oa != ob) Reinsert(*oa);
    }
}

bool PhysicsWorld::IsIgnoring(const Collider& a, const Collider& b) const {
    return std::binary_search(_ignored.begin(), _ignored.end(), PairKey(a._id, b._id));
}

void PhysicsWorld::ForgetIgnores(Collider& c) {
    // A copy going away takes its ragdoll's pairs with it: hundreds of colliders at the end of a
    // preview, each of which searched the whole list of pairs and of colliders. Its place in the
    // list of colliders is taken by the last one, and its keys wait for a sweep of many at once.
    const auto at = static_cast<size_t>(c._ignoringIndex);
    if (at < _ignoring.size() && _ignoring[at] == &c) {
        Collider* last = _ignoring.back();
        _ignoring[at] = last;
        last->_ignoringIndex = static_cast<int32_t>(at);
        _ignoring.pop_back();
    } else {
        std::erase(_ignoring, &c);
    }
    c._ignoring = nullptr;
    c._ignoringIndex = -1;
    _forgotten.push_back(c._id);
    // Swept at the end of the frame's destruction, or sooner when as many colliders went as there
    // are keys (many colliders going outside the end of a frame), so the list never grows past
    // twice what is live.
    if (_forgotten.size() >= _ignored.size()) SweepForgotten();
}

void PhysicsWorld::AfterDestruction() {
    if (!_forgotten.empty()) SweepForgotten();
}

void PhysicsWorld::SweepForgotten() {
    std::sort(_forgotten.begin(), _forgotten.end());
    const auto gone = [this](uint32_t id) {
        return std::binary_search(_forgotten.begin(), _forgotten.end(), id);
    };
    std::erase_if(_ignored, [&](uint64_t key) {
        return gone(static_cast<uint32_t>(key >> 32)) || gone(static_cast<uint32_t>(key & 0xFFFFFFFFu));
    });
    _forgotten.clear();
}

// ---------------------------------------------------------------------------------------------------
// Queries.

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, uint32_t layerMask, bool hitTriggers) {
    hit = RaycastHit{};
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
    Sync();
    const float reach = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction / length * reach);
    RayFilter filter(from, to, layerMask, hitTriggers);
    _world->rayTest(from, to, filter);
    if (!filter.hasHit() || !filter.hit) return false;
    hit.point = ToGlm(filter.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(filter.m_hitNormalWorld));
    hit.distance = filter.m_closestHitFraction * reach;
    hit.collider = filter.hit;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Contacts.

void PhysicsWorld::GatherContacts() {
    _current.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    // Each point can start a pair. The lists grow ahead of need, both at once (they swap every
    // step), so a steady scene allocates nothing here.
    size_t points = 0;
    for (int i = 0; i < manifolds; ++i)
        points += static_cast<size_t>(_dispatcher->getManifoldByIndexInternal(i)->getNumContacts());
    if (points > _current.capacity() || points > _previous.capacity()) {
        const size_t room = 2 * points;
        _current.reserve(room);
        _previous.reserve(room);
        _entered.reserve(room);
        _exited.reserve(room);
    }
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& m = *_dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject& o0 = *m.getBody0();
        const btCollisionObject& o1 = *m.getBody1();
        const bool trigger = IsTriggerObject(o0) || IsTriggerObject(o1);
        for (int k = 0; k < m.getNumContacts(); ++k) {
            const btManifoldPoint& point = m.getContactPoint(k);
            // A point still apart counts once the solver pushed on it (Bullet acts on contacts just
            // before they close).
            if (point.getDistance() > kContactOffset && point.getAppliedImpulse() <= 0.0f) continue;
            Collider* c0 = ColliderOf(o0, point.m_index0);
            Collider* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool flip = c0->_id > c1->_id;
            const uint64_t key = PairKey(c0->_id, c1->_id);
            if (_current.empty() || _current.back().key != key) {
                ContactPair& pair = _current.emplace_back();
                pair.key = key;
                pair.a = flip ? c1 : c0;
                pair.b = flip ? c0 : c1;
                pair.trigger = trigger;
            }
            ContactPair& pair = _current.back();
            // Bullet's normal points from body 1 to body 0; ours from b to a.
            const glm::vec3 normal = ToGlm(point.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
            if (pair.count < pair.points.size())
                pair.points[pair.count++] =
                    ContactPoint{ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                                 normal, point.getDistance()};
            pair.impulse += normal * point.getAppliedImpulse();
        }
    }
    std::sort(_current.begin(), _current.end(),
              [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });
    // Several manifolds can join the same two colliders (compound shapes); they make one pair.
    size_t out = 0;
    for (size_t i = 0; i < _current.size(); ++i) {
        if (out > 0 && _current[out - 1].key == _current[i].key) {
            ContactPair& into = _current[out - 1];
            for (uint8_t k = 0; k < _current[i].count && into.count < into.points.size(); ++k)
                into.points[into.count++] = _current[i].points[k];
            into.impulse += _current[i].impulse;
        } else {
            if (out != i) _current[out] = _current[i];
            ++out;
        }
    }
    _current.resize(out);
}

void PhysicsWorld::DeliverContacts() {
    std::erase_if(_previous, [](const ContactPair& p) { return !p.a; });
    _entered.clear();
    _exited.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < _current.size() || j < _previous.size()) {
        if (j == _previous.size() || (i < _current.size() && _current[i].key < _previous[j].key)) {
            _entered.push_back(static_cast<uint32_t>(i++));
        } else if (i == _current.size() || _previous[j].key < _current[i].key) {
            _exited.push_back(static_cast<uint32_t>(j++));
        } else {
            // A collider that turned into a trigger (or back) ends one kind of contact and starts the other.
            if (_current[i].trigger != _previous[j].trigger) {
                _entered.push_back(static_cast<uint32_t>(i));
                _exited.push_back(static_cast<uint32_t>(j));
            }
            ++i;
            ++j;
        }
    }
    for (uint32_t k : _entered)
        if (_current[k].trigger) Deliver(Notice::TriggerEnter, _current[k]);
    for (ContactPair& pair : _current)
        if (pair.trigger) Deliver(Notice::TriggerStay, pair);
    for (uint32_t k : _exited)
        if (_previous[k].trigger) Deliver(Notice::TriggerExit, _previous[k]);
    for (uint32_t k : _entered)
        if (!_current[k].trigger) Deliver(Notice::CollisionEnter, _current[k]);
    for (uint32_t k : _exited)
        if (!_previous[k].trigger) Deliver(Notice::CollisionExit, _previous[k]);
    std::swap(_current, _previous);
    _current.clear();
}

void PhysicsWorld::Deliver(Notice notice, ContactPair& pair) {
    // Either party may leave the simulation in the code this calls; the pair then goes silent.
    if (pair.a && pair.b) Notify(notice, *pair.a, *pair.b, pair, true);
    if (pair.a && pair.b) Notify(notice, *pair.b, *pair.a, pair, false);
}

void PhysicsWorld::Notify(Notice notice, Collider& self, Collider& other, ContactPair& pair, bool selfIsA) {
    Rigidbody* selfBody = self._owner ? self._owner : self._follow;
    Collision collision;
    const bool isCollision = notice == Notice::CollisionEnter || notice == Notice::CollisionExit;
    if (isCollision) {
        Rigidbody* otherBody = other._owner ? other._owner : other._follow;
        collision.collider = &other;
        collision.rigidbody = otherBody;
        collision.relativeVelocity = (otherBody ? otherBody->_stepStartVelocity : glm::vec3(0.0f)) -
                                     (selfBody ? selfBody->_stepStartVelocity : glm::vec3(0.0f));
        if (notice == Notice::CollisionEnter) {
            const float side = selfIsA ? 1.0f : -1.0f;
            collision.contactCount = pair.count;
            for (uint8_t k = 0; k < pair.count; ++k) {
                collision.contacts[k] = pair.points[k];
                collision.contacts[k].normal *= side;
            }
            collision.impulse = pair.impulse * side;
        }
    }
    GameObject& object = self.GetGameObject();
    GameObject* bodyObject = selfBody ? &selfBody->GetGameObject() : nullptr;
    NotifyObject(object, notice, other, isCollision ? &collision : nullptr);
    if (bodyObject && bodyObject != &object && pair.a && pair.b)
        NotifyObject(*bodyObject, notice, other, isCollision ? &collision : nullptr);
}

void PhysicsWorld::NotifyObject(GameObject& object, Notice notice, Collider& other,
                                const Collision* collision) {
    const auto& components = object.Components();
    // Index loop: the code called may add components to this object.
    for (size_t i = 0; i < components.size() && object.ActiveInHierarchy(); ++i) {
        Component& c = *components[i];
        switch (notice) {
        case Notice::TriggerEnter:
            c.OnTriggerEnter(other);
            break;
        case Notice::TriggerStay:
            c.OnTriggerStay(other);
            break;
        case Notice::TriggerExit:
            c.OnTriggerExit(other);
            break;
        case Notice::CollisionEnter:
            c.OnCollisionEnter(*collision);
            break;
        case Notice::CollisionExit:
            c.OnCollisionExit(*collision);
            break;
        }
    }
}

void PhysicsWorld::DropPairs(const Collider& c) {
    for (ContactPair& p : _previous)
        if (p.a == &c || p.b == &c) p.a = p.b = nullptr;
    for (ContactPair& p : _current)
        if (p.a == &c || p.b == &c) p.a = p.b = nullptr;
}

}  // namespace engine
