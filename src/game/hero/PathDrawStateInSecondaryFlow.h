#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/AssetProvider.h"
#include "game/foundation/IState.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/UserGameData.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

/// The preview hero's drawing: it draws nothing, it shows itself running where the finger touches the
/// ground, so the preview plays out from there.
class PathDrawStateInSecondaryFlow : public IState {
public:
    PathDrawStateInSecondaryFlow(AssetProvider provider, CharacterPrefab& character, engine::Camera& camera,
                                 DrawingScreen& drawingScreen);

    /// Listens to the drawing window's two touch areas.
    void Enable() override;
    void Disable() override;

    /// Casts the touched screen point into the level, unless the ink is spent.
    void Draw(const glm::vec3& touch);

private:
    void OnTouch(const glm::vec3& touch);
    void OnTouchUp(const glm::vec3& touch);
    void ReleaseRay(const glm::vec3& touch);
    void OnHit(const engine::RaycastHit& hit);
    void Movement(const glm::vec3& point);
    void Rotation(const glm::vec3& point);

    engine::Ref<UserGameData> _gameData;
    engine::Ref<CharacterPrefab> _character;
    engine::Ref<PointsContainer> _container;
    engine::Ref<DrawingScreen> _drawingScreen;
    engine::AnimationCurve _speedCurve;
    engine::Ray _ray;
    engine::RaycastHit _raycastHit;
    engine::Ref<engine::Camera> _camera;
    AssetProvider _provider;
    static constexpr int _distanceRay = 50;
};

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
