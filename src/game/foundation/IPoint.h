#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

/// A placement marker in the world: camera points, spawn points, patrol points.
class IPoint {
public:
    virtual ~IPoint() = default;

    virtual glm::vec3 WorldPosition() const = 0;
    virtual glm::quat WorldRotation() const = 0;
};
