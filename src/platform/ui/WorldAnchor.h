#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Camera;

/// Keeps an interface object over a point of the world: every frame, after all per-frame work, its
/// pivot is moved to where the main camera shows `_target`'s position plus `_offset`, whatever the
/// screen's shape or the canvas's scale. A mark over an enemy's head follows the enemy and the
/// camera this way.
///
/// While the point is behind the camera (or the target is gone) there is nothing to show it over: the
/// object and everything under it are hidden, left where they were last shown, until the point comes
/// back in front. A mirrored mark in the middle of the screen would point at the wrong place.
class WorldAnchor final : public Component {
    INK_OBJECT(WorldAnchor, Component)

public:
    static void Reflect(FieldList<WorldAnchor>& f);

    Transform* Target() const { return _target.Get(); }
    void SetTarget(Transform* target) { _target.Reset(target); }
    const glm::vec3& Offset() const { return _offset; }
    void SetOffset(const glm::vec3& offset) { _offset = offset; }

    /// Moves the object over the point as `camera` shows it now; false (and nothing moved) without a
    /// camera or a target, or with the point behind the camera. Without a target or with the point
    /// behind, the object is hidden until a later call places it again.
    bool Follow(const Camera* camera);

    /// Whether the last Follow found nothing to show the object over; the canvas draws and hits
    /// nothing of a hidden object or its children.
    bool Hidden() const { return _hidden; }

protected:
    void OnAfterFrame() override;

private:
    Ref<Transform> _target;
    glm::vec3 _offset{0.0f};
    bool _hidden = false;
};

}  // namespace engine
