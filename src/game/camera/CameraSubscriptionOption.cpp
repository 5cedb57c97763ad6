/*
 * Works out where the camera should be and how it should be turned for each view kind, then goes
 * part of the way there. A step reads the target point, builds a goal through ArenaFraming, and
 * blends the camera's transform toward it with a share taken from the main flow. Nothing is kept
 * between steps: the camera's own transform is the only state, so the approach slows down as the
 * goal gets near. Movement has to come before Rotation, because the looking kinds aim from the
 * position just written.
 */
#include "game/camera/CameraSubscriptionOption.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/camera/ArenaFraming.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/Transform.h"

namespace {

/// 1 - (s - 1): the slower the main flow, the larger the share of the way taken per step.
float SlowMotionGain(float timeScale) {
    // Gives 1 at normal speed, 1.5 at time scale 0.5 and 2 when the flow stands still.
    return 1.0f - (timeScale - 1.0f);
}

void MoveToward(engine::Transform& camera, const glm::vec3& goal, float movementSpeed) {
    const auto flow = PhysicalEnvironment::MainFlow();
    // With movementSpeed 7, TimeScale 0.5 and FixedDeltaTime 0.02 this is 7 * 1.5 * 0.02 = 0.21 of
    // the remaining way. The clamp stops a high speed from overshooting the goal and a time scale
    // above 2 from driving the camera away from it.
    const float k =
        std::clamp(movementSpeed * SlowMotionGain(flow.TimeScale) * flow.FixedDeltaTime, 0.0f, 1.0f);
    const glm::vec3 p = camera.Position();
    camera.SetPosition(p + (goal - p) * k);
}

/// Normalized linear interpolation along the shorter arc.
void TurnToward(engine::Transform& camera, glm::quat goal, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::quat q = camera.Rotation();
    // A quaternion and its negation are the same rotation; flipping the sign picks the shorter
    // arc. It also keeps the blend below well away from zero length, so it can be normalized.
    if (glm::dot(q, goal) < 0.0f) goal = -goal;
    camera.SetRotation(glm::normalize(q * (1.0f - t) + goal * t));
}

// Not clamped here: TurnToward does that, after TopDownLocalView has put in its extra factor.
float RotationFactor(float rotationSpeed) {
    const auto flow = PhysicalEnvironment::MainFlow();
    return rotationSpeed * SlowMotionGain(flow.TimeScale) * flow.FixedDeltaTime;
}

// Shared by the three kinds whose offset lies along world axes; LocalView turns its offset with
// the point instead.
glm::vec3 WorldOffsetGoal(const engine::Camera& camera, const CameraPoint& target) {
    return ArenaFraming::Followed(camera, target.WorldPosition()) +
           ArenaFraming::OffsetSeenBy(camera, target);
}

glm::quat LookingAt(const engine::Transform& camera, const glm::vec3& point) {
    // Reads the camera's position at the time of the call, so it sees the move made earlier in the
    // same step.
    return engine::Transform::LookRotation(point - camera.Position(), glm::vec3(0, 1, 0));
}

constexpr float kStraightDownPitch = 90.0f;

}  // namespace

void CameraSubscriptionOption::GlobalView::Movement(engine::Camera& camera, const CameraPoint& target,
                                                    const float& movementSpeed) {
    MoveToward(camera.GetTransform(), WorldOffsetGoal(camera, target), movementSpeed);
}

void CameraSubscriptionOption::GlobalView::Rotation(engine::Camera& camera, const CameraPoint& target,
                                                    const float& rotationSpeed) {
    engine::Transform& transform = camera.GetTransform();
    // Aims at the same followed position the movement goal is built on, so offset and aim agree.
    TurnToward(transform, LookingAt(transform, ArenaFraming::Followed(camera, target.WorldPosition())),
               RotationFactor(rotationSpeed));
}

void CameraSubscriptionOption::LocalView::Movement(engine::Camera& camera, const CameraPoint& target,
                                                   const float& movementSpeed) {
    // TransformPoint adds the point's position itself, so the goal swings round with the point as
    // it turns.
    MoveToward(camera.GetTransform(),
               target.GetTransform().TransformPoint(ArenaFraming::OffsetSeenBy(camera, target)),
               movementSpeed);
}

void CameraSubscriptionOption::LocalView::Rotation(engine::Camera& camera, const CameraPoint& target,
                                                   const float& rotationSpeed) {
    engine::Transform& transform = camera.GetTransform();
    TurnToward(transform, LookingAt(transform, target.WorldPosition()), RotationFactor(rotationSpeed));
}

void CameraSubscriptionOption::TopDownGlobalView::Movement(engine::Camera& camera, const CameraPoint& target,
                                                           const float& movementSpeed) {
    MoveToward(camera.GetTransform(), WorldOffsetGoal(camera, target), movementSpeed);
}

void CameraSubscriptionOption::TopDownGlobalView::Rotation(engine::Camera& camera, const CameraPoint&,
                                                           const float& rotationSpeed) {
    // The goal rotation is fixed, so the target is not needed; a pitch of 90 degrees looks
    // straight down.
    TurnToward(camera.GetTransform(), engine::Transform::FromEuler({kStraightDownPitch, 0.0f, 0.0f}),
               RotationFactor(rotationSpeed));
}

void CameraSubscriptionOption::TopDownLocalView::Movement(engine::Camera& camera, const CameraPoint& target,
                                                          const float& movementSpeed) {
    MoveToward(camera.GetTransform(), WorldOffsetGoal(camera, target), movementSpeed);
}

void CameraSubscriptionOption::TopDownLocalView::Rotation(engine::Camera& camera, const CameraPoint& target,
                                                          const float& rotationSpeed) {
    const float heading = target.GetTransform().EulerAngles().y;
    // The gain and the extra time scale multiply: 1 at normal speed, 1.5 * 0.5 = 0.75 at half
    // speed, and 0 when the flow stands still, where the camera stops turning.
    TurnToward(camera.GetTransform(), engine::Transform::FromEuler({kStraightDownPitch, heading, 0.0f}),
               RotationFactor(rotationSpeed) * PhysicalEnvironment::MainFlow().TimeScale);
}
