/*
 * Turns the ray hits delivered by the base class into points of the hero's path. A hit on a
 * drawable surface appends its point, while a forbidden one empties the path and ends the stroke.
 * The two static events carry failed strokes to whoever listens, whichever instance raised them,
 * so they are cleared with the global state and not by an instance.
 */
#include "game/hero/PathDrawStateInPrimaryFlow.h"

#include "game/foundation/GlobalGameState.h"

#include "game/level/INotPlaceDrawing.h"
#include "game/level/IPlaceDrawing.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

engine::Event<void()> PathDrawStateInPrimaryFlow::ResetDraw;
engine::Event<void()> PathDrawStateInPrimaryFlow::DropDraw;

namespace {
const GlobalGameState::Part globalReset{[] {
    PathDrawStateInPrimaryFlow::ResetDraw.Clear();
    PathDrawStateInPrimaryFlow::DropDraw.Clear();
}};
}  // namespace

PathDrawStateInPrimaryFlow::PathDrawStateInPrimaryFlow(AssetProvider provider, CharacterPrefab& character,
                                                       engine::Camera& camera, DrawingScreen& drawingScreen)
    : PathDrawStrategy(provider, character, camera, drawingScreen) {}

void PathDrawStateInPrimaryFlow::Enable() {
    // The hero's position goes in before the base class subscribes, so it precedes every touched
    // point. OnTouchDown comes through here too, which gives a stroke begun after a wipe its
    // starting point again.
    if (PointsContainer* container = _container.Get())
        if (const ::Body* body = _character ? _character->Body() : nullptr)
            container->AddPoint(body->GetTransform().Position());
    PathDrawStrategy::Enable();
}

void PathDrawStateInPrimaryFlow::OnHit(const engine::RaycastHit& hit) {
    PointsContainer* container = _container.Get();
    const engine::Collider* collider = hit.collider.Get();
    if (!container || !collider) return;
    const engine::GameObject& touched = collider->GetGameObject();
    if (touched.GetComponent<Environment::Level::INotPlaceDrawing>()) {
        // The path is emptied before ResetDraw goes out, so listeners already find it without
        // points.
        container->Clear();
        ResetDraw.Raise();
        EndStroke();
    }
    if (touched.GetComponent<Environment::Level::IPlaceDrawing>()) container->AddPoint(hit.point);
}

void PathDrawStateInPrimaryFlow::OnDropped() {
    DropDraw.Raise();
}

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
