#pragma once

#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

class btRigidBody;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;

/// Base of the joints that hold this object's Rigidbody to a connected body (or to the world when
/// there is none), as ragdoll bones are held together.
///
/// The joint sits at `Anchor` (in this object's local space) with its main axis along `Axis`; the
/// rest pose is the bodies' relative pose when the joint first starts working, and it is kept when
/// the bodies turn kinematic or dynamic, or their colliders change. Changing the connected body,
/// the anchor or the axis takes the pose of that moment as the new rest pose. Connected bodies do
/// not collide with each other unless `EnableCollision` is set.
class Joint : public Component {
    INK_OBJECT(Joint, Component)

public:
    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const glm::vec3& Anchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& anchor);
    const glm::vec3& Axis() const { return _axis; }
    void SetAxis(const glm::vec3& axis);
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    static void Reflect(FieldList<Joint>& f);

protected:
    /// A frame in some body's space.
    struct Frame {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void OnActivated() override;
    void OnDeactivated() override;

    /// Orientation of the joint frame in this object's local space; what its axes mean is up to
    /// the constraint the subclass builds.
    virtual glm::quat LocalFrame() const = 0;
    /// The Bullet constraint holding `a` (this object's body) to `b` (the connected body, or the
    /// world when null); `inA` and `inB` are the joint frame in each body's own frame.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const Frame& inA, const Frame& inB) const = 0;
    /// Subclasses call this when a setting changes at run time; the constraint is rebuilt.
    void SettingsChanged();

    /// The rest pose is taken afresh at the next build.
    void FrameChanged();

    /// A unit vector at right angles to `v`.
    static glm::vec3 Perpendicular(const glm::vec3& v);

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> _connectedBody;
    glm::vec3 _anchor{0.0f};
    glm::vec3 _axis{1.0f, 0.0f, 0.0f};
    bool _enableCollision = false;

    PhysicsWorld* _physics = nullptr;  // set while the component is active
    std::unique_ptr<btTypedConstraint> _constraint;
    Rigidbody* _bodyA = nullptr;  // the bodies `_constraint` holds
    Rigidbody* _bodyB = nullptr;
    int32_t _index = -1;
    bool _dirty = false;
    bool _keptApart = false;  // the constraint keeps its two bodies from colliding
    // The joint frame in the connected object's space (in the world's without one), taken when
    // the joint first works: it holds the rest pose.
    bool _restTaken = false;
    glm::vec3 _restPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
