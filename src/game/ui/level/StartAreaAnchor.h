#pragma once

#include <glm/vec3.hpp>

#include "game/ui/UITouchArea.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

/// Keeps the drawing screen's start area on the hero's feet, as the camera shows them.
///
/// A stroke begins where the hero stands, so that is where the finger goes down: the first moves of
/// a drag from the start area then land on the floor around the hero, whatever the level, the camera
/// and the shape of the screen, instead of on a wall or the sky between a fixed spot and the arena.
/// While a finger is down on the area it stays where it was pressed, so it does not slide away under
/// the finger as the camera follows the drawing.
class StartAreaAnchor : public engine::Component {
    INK_OBJECT(StartAreaAnchor, engine::Component)

public:
    static void Reflect(engine::FieldList<StartAreaAnchor>& f);

    /// Moves the area's pivot onto the hero's feet now; nothing without a hero or a camera.
    void Follow();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAfterFrame() override;

private:
    void OnTouchDown(const glm::vec3& touch);
    void OnTouchUp(const glm::vec3& touch);

    engine::Ref<engine::RectTransform> _area;
    engine::Ref<UITouchArea> _range;
    bool _pressed = false;
};
