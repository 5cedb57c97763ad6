#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/AssetProvider.h"
#include "game/foundation/IState.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/UserGameData.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ray.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

/// What the hero's and the preview hero's drawing have in common: they hear the drawing window's two
/// touch areas, cast each touched point into the level while there is ink, and drop a released path
/// too short to run. What a hit does is each one's own.
class PathDrawStrategy : public IState {
public:
    /// Listens to the drawing window's two touch areas.
    void Enable() override;
    /// Stops listening, also for a new stroke; the path stays as it is.
    void Disable() override;

    /// Casts the touched screen point into the level, unless the ink is spent.
    void Draw(const glm::vec3& touch);

protected:
    PathDrawStrategy(AssetProvider provider, CharacterPrefab& character, engine::Camera& camera,
                     DrawingScreen& drawingScreen);

    virtual void OnHit(const engine::RaycastHit& hit) = 0;
    /// A released path too short to run has just been dropped.
    virtual void OnDropped() {}

    /// Ends a stroke that failed (dropped or wiped) while the state stays current: the rest of the
    /// gesture is not heard, and the next finger down on the start area begins a new stroke, since
    /// nothing else would ever give the player their hero back.
    void EndStroke();

    engine::Ref<UserGameData> _gameData;
    engine::Ref<CharacterPrefab> _character;
    engine::Ref<PointsContainer> _container;
    engine::Ref<DrawingScreen> _drawingScreen;

private:
    void OnTouchDown(const glm::vec3& touch);
    void OnTouch(const glm::vec3& touch);
    /// Drops a path too short to run; otherwise the release point is drawn like a move.
    void OnTouchUp(const glm::vec3& touch);
    void ReleaseRay(const glm::vec3& touch);

    engine::Ray _ray;
    engine::RaycastHit _raycastHit;
    engine::Ref<engine::Camera> _camera;
    AssetProvider _provider;
    static constexpr int _distanceRay = 50;

public:
    /// How far the drawing ray reaches, in units.
    static constexpr float DistanceRay = static_cast<float>(_distanceRay);
};

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
