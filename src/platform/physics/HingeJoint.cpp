/*
 * Describes a hinge to Bullet: LocalFrame gives a rotation whose z axis lies along the joint axis,
 * and CreateConstraint makes the constraint from one frame per body. Limits are held in degrees
 * and converted to radians only there.
 */
#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/BulletMath.h"

INK_REGISTER(engine::HingeJoint)

void engine::HingeJoint::Reflect(FieldList<HingeJoint>& f) {
    f.Add("_useLimits", &HingeJoint::_useLimits)
        .Add("_minLimit", &HingeJoint::_minLimit)
        .Add("_maxLimit", &HingeJoint::_maxLimit);
}

namespace engine {

void HingeJoint::SetLimits(bool use, float min, float max) {
    _useLimits = use;
    _minLimit = min;
    _maxLimit = max;
    SettingsChanged();
}

glm::quat HingeJoint::LocalFrame() const {
    // Bullet's hinge turns about the frame's z axis.
    const glm::vec3 z = glm::length(Axis()) > 1e-6f ? glm::normalize(Axis()) : glm::vec3(1, 0, 0);
    // Any perpendicular will do for x. Taking y as z cross x keeps the frame right-handed, which
    // quat_cast needs: z (0, 0, 1) and x (1, 0, 0) give y (0, 1, 0).
    const glm::vec3 x = Perpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const Frame& inA, const Frame& inB) const {
    // Without a second body the hinge is anchored to Bullet's shared fixed body, so it holds `a`
    // to the world.
    auto hinge = std::make_unique<btHingeConstraint>(a, b ? *b : btTypedConstraint::getFixedBody(),
                                                     bullet::ToBt(inA.position, inA.rotation),
                                                     bullet::ToBt(inB.position, inB.rotation));
    // Bullet's relaxation factor is the limit's bounciness; a limb stops at its limit.
    if (_useLimits) hinge->setLimit(glm::radians(_minLimit), glm::radians(_maxLimit), 0.9f, 0.3f, 0.0f);
    return hinge;
}

}  // namespace engine
