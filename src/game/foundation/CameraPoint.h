#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/IPoint.h"
#include "platform/core/Component.h"

namespace engine {
class Camera;
}

/// A point the camera can follow: where the camera sits relative to it and how it looks.
class CameraPoint : public engine::Component, public IPoint {
    INK_OBJECT(CameraPoint, engine::Component)

public:
    /// How the camera sits and looks; the values are those of scene data.
    enum class View {
        /// At point + offset in world axes, looking at the point.
        Global = 0,
        /// At the offset taken in the point's own frame, looking at the point.
        Local = 1,
        /// At point + offset in world axes, looking straight down, screen top toward world +z.
        TopDownGlobal = 2,
        /// At point + offset in world axes, looking straight down, screen top along the point's heading.
        TopDownLocal = 3,
    };

    static void Reflect(engine::FieldList<CameraPoint>& f);

    View TypeView() const { return _view; }
    /// Where the camera sits relative to the point; TypeView says in which frame.
    const glm::vec3& Offset() const { return _offset; }
    /// The vertical field of view the camera takes while it follows this point, degrees; 0 leaves
    /// the camera's own. The play view is narrower than the menu's: seen through a longer lens from
    /// farther back, the camera's lag behind the finger turns the picture less.
    float FieldOfView() const { return _fieldOfView; }
    /// The screen shape the scene data's offsets are made for.
    static constexpr float ReferenceAspect = 16.0f / 9.0f;

    glm::vec3 WorldPosition() const override;
    glm::quat WorldRotation() const override;

private:
    View _view = View::Global;
    glm::vec3 _offset{0.0f};
    float _fieldOfView = 0.0f;
};
