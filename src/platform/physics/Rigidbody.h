#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;

/// Puts its object under the physics simulation.
///
/// The body's shape is made of the solid colliders on its object and on children without a body of
/// their own. A dynamic body is moved by the simulation and writes its pose to the transform after
/// every physics step; a kinematic body follows its transform and pushes dynamic bodies without
/// being pushed. Moving the transform by code teleports either kind (a dynamic body keeps its
/// velocity); MovePosition/MoveRotation move a kinematic body through the step instead, with the
/// velocity that takes.
///
/// Settings and velocities can be changed at any time; they take effect at the next physics step.
class Rigidbody final : public Component {
    INK_OBJECT(Rigidbody, Component)

public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Kinematic bodies ignore forces and collisions and keep whatever velocity they are given
    /// when they turn dynamic again.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    /// Keeps the body from turning under collisions (upright characters); MoveRotation still turns it.
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    /// Linear and angular damping: the fraction of velocity lost per second is about 1 - e^-drag.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    /// World velocity of the centre of mass, in units per second.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// World angular velocity, radians per second about each axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);

    /// The body's pose as the simulation has it (the object's origin, not the centre of mass).
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Moves the body to `position` at the next physics step: a kinematic body travels there
    /// during the step, pushing what is in its way; a dynamic body is placed there.
    void MovePosition(const glm::vec3& position);
    /// Turns the body to `rotation` at the next physics step, in the same way.
    void MoveRotation(const glm::quat& rotation);

    static void Reflect(FieldList<Rigidbody>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// A copy moves off with the velocities its original had.
    void OnCopied(const Component& source) override;

private:
    friend class PhysicsWorld;
    friend class Joint;

    void SettingsChanged();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;

    // Simulation state, owned by the physics world. The Bullet body exists for the component's
    // whole life, so velocities can be set before it first enters the simulation.
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCompoundShape> _compound;  // when more than one collider makes the shape
    std::vector<Collider*> _attached;            // solid colliders making the shape, in child order
    std::vector<Joint*> _joints;                 // joints whose constraint holds this body
    std::vector<Collider*> _followers;           // triggers with objects of their own following it
    glm::vec3 _offsetPosition{0.0f};             // centre of the Bullet body in the object's frame
    glm::quat _offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat4 _synced{0.0f};  // world matrix of the transform at the last sync
    // The body's centre turned with the transform's axes at the last sync, valid while
    // `_syncedTurn`: Bullet holds the turn those axes gave, so a transform that only shifts moves
    // the Bullet body by its shift alone.
    glm::vec3 _syncedTurnedOffset{0.0f};
    glm::vec3 _movePosition{0.0f};
    glm::quat _moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _stepStartVelocity{0.0f};
    PhysicsWorld* _physics = nullptr;  // set while the component is active
    int32_t _index = -1;               // position in the physics world's body list
    int _depth = 0;                    // transform depth: parents write their pose before children
    bool _dirty = false;               // to be rebuilt at the next sync
    bool _inBullet = false;
    bool _dormant = false;  // kinematic with nothing to collide or hold: kept out of Bullet
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    bool _movedByCode = false;  // a kinematic body moved by MovePosition/MoveRotation this step
    bool _activeAtStepStart = false;
    bool _syncedTurn = false;  // see `_syncedTurnedOffset`
};

}  // namespace engine
