#pragma once

#include "game/foundation/CameraPoint.h"
#include "platform/render/Camera.h"

/// One way of chasing a CameraPoint per view kind. Each step moves the camera a fraction of the
/// way toward the point's goal position, then turns it a fraction of the way toward the goal
/// rotation seen from the moved position. Fractions grow in slow motion (factor 2 - time scale)
/// so the camera keeps up with a world that has slowed down.
class CameraSubscriptionOption {
public:
    CameraSubscriptionOption() = delete;

    /// A view kind's step: its Movement, then its Rotation from the moved position. Each kind says
    /// only where the camera goes and how it turns.
    template <class Kind>
    class Steps {
    public:
        static void View(engine::Camera& camera, const CameraPoint& target, const float& movementSpeed,
                         const float& rotationSpeed) {
            Kind::Movement(camera, target, movementSpeed);
            Kind::Rotation(camera, target, rotationSpeed);
        }
    };

    /// At point + offset in world axes, looking at the point.
    class GlobalView : public Steps<GlobalView> {
        friend Steps<GlobalView>;

        static void Movement(engine::Camera& camera, const CameraPoint& target, const float& movementSpeed);
        static void Rotation(engine::Camera& camera, const CameraPoint& target, const float& rotationSpeed);
    };

    /// At the offset taken in the point's own frame, looking at the point.
    class LocalView : public Steps<LocalView> {
        friend Steps<LocalView>;

        static void Movement(engine::Camera& camera, const CameraPoint& target, const float& movementSpeed);
        static void Rotation(engine::Camera& camera, const CameraPoint& target, const float& rotationSpeed);
    };

    /// At point + offset in world axes, looking straight down with the screen top toward world +z.
    class TopDownGlobalView : public Steps<TopDownGlobalView> {
        friend Steps<TopDownGlobalView>;

        static void Movement(engine::Camera& camera, const CameraPoint& target, const float& movementSpeed);
        static void Rotation(engine::Camera& camera, const CameraPoint& target, const float& rotationSpeed);
    };

    /// At point + offset in world axes, looking straight down with the screen top along the
    /// point's heading. In slow motion it turns by one more factor of the time scale than the
    /// other kinds, trailing the point's heading more gently.
    class TopDownLocalView : public Steps<TopDownLocalView> {
        friend Steps<TopDownLocalView>;

        static void Movement(engine::Camera& camera, const CameraPoint& target, const float& movementSpeed);
        static void Rotation(engine::Camera& camera, const CameraPoint& target, const float& rotationSpeed);
    };
};
