#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/AssetProvider.h"
#include "game/foundation/IState.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/UserGameData.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

/// The real hero's drawing: each finger move over a drawable surface adds the touched point to the
/// hero's path (the ink gauge charges for it); touching a forbidden surface throws the path away.
class PathDrawStateInPrimaryFlow : public IState {
public:
    /// A forbidden surface threw the path away; the warning messages show it.
    static engine::Event<void()> ResetDraw;

    PathDrawStateInPrimaryFlow(AssetProvider provider, CharacterPrefab& character, engine::Camera& camera,
                               DrawingScreen& drawingScreen);

    /// Starts the path where the hero stands and listens to the drawing window's two touch areas.
    void Enable() override;
    /// Stops listening; the path stays as it is.
    void Disable() override;

    /// Casts the touched screen point into the level, unless the ink is spent.
    void Draw(const glm::vec3& touch);

private:
    void OnTouch(const glm::vec3& touch);
    /// Drops a path too short to run; otherwise the release point is drawn like a move.
    void OnTouchUp(const glm::vec3& touch);
    void ReleaseRay(const glm::vec3& touch);
    void OnHit(const engine::RaycastHit& hit);

    engine::Ref<UserGameData> _gameData;
    engine::Ref<CharacterPrefab> _character;
    engine::Ref<PointsContainer> _container;
    engine::Ref<DrawingScreen> _drawingScreen;
    engine::Ray _ray;
    engine::RaycastHit _raycastHit;
    engine::Ref<engine::Camera> _camera;
    AssetProvider _provider;
    static constexpr int _distanceRay = 50;
};

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
