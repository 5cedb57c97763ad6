#pragma once

#include "platform/physics/Joint.h"

namespace engine {

/// A hinge turning about `Axis` (elbows, knees, doors), optionally between MinLimit and MaxLimit
/// degrees from the rest pose.
class HingeJoint final : public Joint {
    INK_OBJECT(HingeJoint, Joint)

public:
    bool UseLimits() const { return _useLimits; }
    float MinLimit() const { return _minLimit; }
    float MaxLimit() const { return _maxLimit; }
    void SetLimits(bool use, float min, float max);

    static void Reflect(FieldList<HingeJoint>& f);

protected:
    glm::quat LocalFrame() const override;
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const Frame& inA,
                                                        const Frame& inB) const override;

private:
    bool _useLimits = false;
    float _minLimit = -90.0f;
    float _maxLimit = 90.0f;
};

}  // namespace engine
