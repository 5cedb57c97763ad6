#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace StateMachines::NPC::Parameters {

/// An enemy's patrol: its tuning from scene data and where along the path it is. Everything here is
/// copied with the enemy, so a preview copy walks on from the real enemy's place, pace and direction.
class PathFollowParameters : public engine::Component {
    INK_OBJECT(PathFollowParameters, engine::Component)

public:
    static void Reflect(engine::FieldList<PathFollowParameters>& f);

    /// Patrol speed in fractions of the path per second of flow time; chosen afresh for every real
    /// enemy when it is created.
    float SpeedMovement() const { return _speedMovement; }
    void SetSpeedMovement(float speed) { _speedMovement = speed; }
    /// How fast the body turns toward the way it walks.
    float SpeedRotation() const { return _speedRotation; }
    /// The hero distance beyond which the enemy goes back to its patrol.
    float MaxDistanceToTarget() const { return _maxDistanceToTarget; }
    /// Where along the path the enemy is: 0 at its first point, 1 at its last.
    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    /// The patrol polyline in the direction being walked.
    const std::vector<glm::vec3>& Path() const { return _path; }
    std::vector<glm::vec3>& Path() { return _path; }
    void SetPath(const std::vector<glm::vec3>& path) { _path = path; }

private:
    float _speedMovement = 0.0f;
    float _speedRotation = 0.0f;
    float _maxDistanceToTarget = 0.0f;
    float _time = 0.0f;
    std::vector<glm::vec3> _path;
};

}  // namespace StateMachines::NPC::Parameters
