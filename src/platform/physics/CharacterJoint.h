#pragma once

#include "platform/physics/Joint.h"

namespace engine {

/// A ball-and-socket joint with a cone of swing and a range of twist, for ragdoll limbs.
///
/// `Axis` is the twist axis, turning between LowTwistLimit and HighTwistLimit (degrees); the
/// swing leans it by up to Swing1Limit about `SwingAxis` and Swing2Limit about the axis at right
/// angles to both.
class CharacterJoint final : public Joint {
    INK_OBJECT(CharacterJoint, Joint)

public:
    const glm::vec3& SwingAxis() const { return _swingAxis; }
    void SetSwingAxis(const glm::vec3& axis);
    float LowTwistLimit() const { return _lowTwistLimit; }
    float HighTwistLimit() const { return _highTwistLimit; }
    void SetTwistLimits(float low, float high);
    float Swing1Limit() const { return _swing1Limit; }
    float Swing2Limit() const { return _swing2Limit; }
    void SetSwingLimits(float swing1, float swing2);

    static void Reflect(FieldList<CharacterJoint>& f);

protected:
    glm::quat LocalFrame() const override;
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const Frame& inA,
                                                        const Frame& inB) const override;

private:
    glm::vec3 _swingAxis{0.0f, 1.0f, 0.0f};
    float _lowTwistLimit = -20.0f;
    float _highTwistLimit = 70.0f;
    float _swing1Limit = 40.0f;
    float _swing2Limit = 40.0f;
};

}  // namespace engine
