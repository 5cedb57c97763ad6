#pragma once

#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Base of every collider: a shape on a scene object that the physics world simulates.
///
/// A collider belongs to the nearest active Rigidbody on its object or its parents; without one it
/// is static (it never moves by itself, but follows its transform when code moves it). A trigger
/// does not push anything; it reports overlaps through OnTriggerEnter/Stay/Exit instead. Which
/// layers touch is decided by the layer collision matrix of the project settings, from the layer
/// of the collider's own object.
///
/// Disabling the component or deactivating its object takes the collider out of the simulation,
/// silently: the parties it touched get no exit notification (as destruction does).
class Collider : public Component {
    INK_OBJECT(Collider, Component)

public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);

    /// World-space box around the shape (margins included); empty at the object's position while
    /// the collider is not simulated.
    engine::Bounds Bounds() const;
    /// The active rigid body this collider moves with, or nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const;

    static void Reflect(FieldList<Collider>& f);

protected:
    Collider();

    void OnActivated() override;
    void OnDeactivated() override;
    /// A copy takes its place in the order of pairs when it is filled in, not when its pieces were
    /// allocated: a copy made in pieces built ahead of time sorts as a fresh one would. It shares
    /// its source's Bullet shape while its settings and scale are the source's (the preview's
    /// copies, hundreds at a time), instead of making the same shape again.
    void OnCopied(const Component& source) override;

    /// A Bullet shape for the current settings, sized for `scale` (the object's world scale). The
    /// shape's offset from the object's origin is ShapeCenter(), applied by the physics world.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) = 0;
    /// Offset of the shape from the object's origin, in the object's local space.
    virtual glm::vec3 ShapeCenter() const { return glm::vec3(0.0f); }
    /// Whether CreateShape's shapes hold all they need, so that copies can share them; false for a
    /// shape that points into data its collider keeps.
    virtual bool ShapeStandsAlone() const { return true; }
    /// Subclasses call this when a setting that changes the shape is set at run time.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool _isTrigger = false;

    // Simulation state, owned by the physics world. A placed collider is either one of the shapes
    // of `_owner`'s body, or its own `_object` in the Bullet world (static, or following `_follow`).
    PhysicsWorld* _physics = nullptr;   // set while the collider is active
    PhysicsWorld* _ignoring = nullptr;  // set once the collider takes part in ignored pairs
    uint32_t _id = 0;                   // stable order of pairs and key of ignored pairs
    int32_t _ignoringIndex = -1;        // position in the physics world's list of such colliders
    int32_t _index = -1;                // position in the physics world's collider list
    int _layer = -1;                    // object layer when last placed
    bool _dirty = false;                // waiting to be (re)placed at the next sync
    bool _shapeStale = true;            // settings changed since `_shape` was made
    bool _objectInWorld = false;
    uint8_t _wakeSteps = 0;  // a static object stays awake for a step after it was placed or moved
    glm::vec3 _shapeScale{0.0f};
    glm::mat4 _synced{0.0f};  // world matrix of the transform at the last sync
    // Shared with copies made while it was current (a shape is never changed once made).
    std::shared_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;
    Rigidbody* _owner = nullptr;
    Rigidbody* _follow = nullptr;
};

}  // namespace engine
