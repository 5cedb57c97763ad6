#include "platform/physics/CharacterJoint.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/BulletMath.h"

INK_REGISTER(engine::CharacterJoint)

void engine::CharacterJoint::Reflect(FieldList<CharacterJoint>& f) {
    f.Add("_swingAxis", &CharacterJoint::_swingAxis)
        .Add("_lowTwistLimit", &CharacterJoint::_lowTwistLimit)
        .Add("_highTwistLimit", &CharacterJoint::_highTwistLimit)
        .Add("_swing1Limit", &CharacterJoint::_swing1Limit)
        .Add("_swing2Limit", &CharacterJoint::_swing2Limit);
}

namespace engine {

void CharacterJoint::SetSwingAxis(const glm::vec3& axis) {
    _swingAxis = axis;
    FrameChanged();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    _lowTwistLimit = low;
    _highTwistLimit = high;
    SettingsChanged();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    _swing1Limit = swing1;
    _swing2Limit = swing2;
    SettingsChanged();
}

glm::quat CharacterJoint::LocalFrame() const {
    // Bullet twists about the frame's x axis and swings about its z (span 1) and y (span 2) axes.
    const glm::vec3 x = glm::length(Axis()) > 1e-6f ? glm::normalize(Axis()) : glm::vec3(1, 0, 0);
    glm::vec3 z = _swingAxis - x * glm::dot(_swingAxis, x);
    z = glm::length(z) > 1e-6f ? glm::normalize(z) : Perpendicular(x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

std::unique_ptr<btTypedConstraint>
CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody* b, const Frame& inA, const Frame& inB) const {
    // Bullet's twist range is symmetric about the rest pose, and Bullet measures the connected
    // body against this one; turning the connected frame by the middle of the range centres it on
    // [low, high] of this body against the connected one.
    const float middle = glm::radians(0.5f * (_lowTwistLimit + _highTwistLimit));
    const float twistSpan = glm::radians(0.5f * std::abs(_highTwistLimit - _lowTwistLimit));
    const glm::quat turnedB = inB.rotation * glm::angleAxis(middle, glm::vec3(1, 0, 0));
    auto joint = std::make_unique<btConeTwistConstraint>(a, b ? *b : btTypedConstraint::getFixedBody(),
                                                         bullet::ToBt(inA.position, inA.rotation),
                                                         bullet::ToBt(inB.position, turnedB));
    joint->setLimit(glm::radians(std::abs(_swing1Limit)), glm::radians(std::abs(_swing2Limit)), twistSpan);
    return joint;
}

}  // namespace engine
