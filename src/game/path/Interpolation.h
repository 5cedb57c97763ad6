#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

/// Turns a normalized progress value along a path (0 at the start, 1 at the end) into a position and
/// a facing. Path followers hold one and query it every step, so queries must not allocate.
class Interpolation {
public:
    /// Also selects the matching cleaning pipeline of FilterPath.
    enum class TypeInterpolation { Bezier = 0, Castom = 1 };

    virtual ~Interpolation() = default;

    /// The points currently followed.
    virtual const std::vector<glm::vec3>& Path() const = 0;
    /// Takes a new path, replacing the previous one; required before any query.
    virtual void UpdatePath(const std::vector<glm::vec3>& points) = 0;
    /// The point at progress `time`; callers pass values in [0, 1].
    virtual glm::vec3 GetPosition(float time) = 0;
    /// The facing at progress `time`.
    virtual glm::quat GetRotation(float time) const = 0;
};
