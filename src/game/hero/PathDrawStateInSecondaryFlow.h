#pragma once

#include <glm/vec3.hpp>

#include "game/hero/PathDrawStrategy.h"
#include "platform/anim/AnimationCurve.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

/// The preview hero's drawing: it draws nothing, it shows itself running where the finger touches the
/// ground, so the preview plays out from there.
class PathDrawStateInSecondaryFlow : public PathDrawStrategy {
public:
    PathDrawStateInSecondaryFlow(AssetProvider provider, CharacterPrefab& character, engine::Camera& camera,
                                 DrawingScreen& drawingScreen);

private:
    void OnHit(const engine::RaycastHit& hit) override;
    void Movement(const glm::vec3& point);
    void Rotation(const glm::vec3& point);

    engine::AnimationCurve _speedCurve;
};

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
