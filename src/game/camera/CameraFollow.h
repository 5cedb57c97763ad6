#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "game/foundation/CameraPoint.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

/// Sits on the camera's object and, every physics step, moves and turns the camera a fraction of
/// the way toward the goal its target point defines. The camera states choose target and speeds.
///
/// On a screen narrower than the scene data's 16:9 the point's offset is lengthened and the picture
/// shifted so that the arena fits and sits in the middle (ArenaFraming).
class CameraFollow : public engine::Component {
    INK_OBJECT(CameraFollow, engine::Component)

public:
    static void Reflect(engine::FieldList<CameraFollow>& f);

    /// The point followed; nullptr when none (or when its object has been destroyed).
    CameraPoint* Target() const { return _target.Get(); }
    void SetTarget(CameraPoint* target) { _target = target; }

    /// Position and rotation gains per second; they apply from the next physics step.
    void SetSpeed(float movementSpeed, float rotationSpeed);

    /// The vertical field of view the camera is given while following `point` on its screen: the
    /// scene's, widened on narrow screens (ArenaFraming); for a point with a field of view of its
    /// own, as narrow towards that as the arena still fits through.
    float FieldOfViewFor(const CameraPoint& point);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    static void View(engine::Camera& camera, const CameraPoint& target, const float& movementSpeed,
                     const float& rotationSpeed);

    engine::Ref<CameraPoint> _target;
    float _movementSpeed = 0.0f;
    float _rotationSpeed = 0.0f;
    engine::Ref<engine::Camera> _camera;
    /// The camera's field of view as the scene gives it; ArenaFraming widens it on narrow screens.
    float _sceneFieldOfView = 60.0f;
    /// Whether a step has set the field of view yet: the first one takes it at once.
    bool _lensSet = false;
    /// The narrow lens last chosen and what it was chosen for: the point's field of view, the
    /// framing's, the screen's shape and the arena. The hero's point and its preview copies' share
    /// it, so the picture does not zoom when the finger goes down or as the hero runs.
    struct Lens {
        float wanted = 0.0f, framed = 0.0f, aspect = 0.0f;
        glm::vec3 arenaMin{0.0f}, arenaMax{0.0f};
        bool operator==(const Lens&) const = default;
    };
    std::optional<Lens> _lensFor;
    float _lens = 0.0f;
};
