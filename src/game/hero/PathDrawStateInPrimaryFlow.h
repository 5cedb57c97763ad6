#pragma once

#include "game/hero/PathDrawStrategy.h"
#include "platform/core/Event.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

/// The real hero's drawing: each finger move over a drawable surface adds the touched point to the
/// hero's path (the ink gauge charges for it); touching a forbidden surface throws the path away.
class PathDrawStateInPrimaryFlow : public PathDrawStrategy {
public:
    /// A forbidden surface threw the path away; the warning messages show it.
    static engine::Event<void()> ResetDraw;
    /// A released path was too short to run and was dropped; the hint for it shows.
    static engine::Event<void()> DropDraw;

    PathDrawStateInPrimaryFlow(AssetProvider provider, CharacterPrefab& character, engine::Camera& camera,
                               DrawingScreen& drawingScreen);

    /// Starts the path where the hero stands and listens to the drawing window's two touch areas.
    void Enable() override;

private:
    void OnHit(const engine::RaycastHit& hit) override;
    void OnDropped() override;
};

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
