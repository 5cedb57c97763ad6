#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/ui/UITouchArea.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

/// Keeps the drawing screen's start area on the hero's feet, as the camera shows them.
///
/// A stroke begins where the hero stands, so that is where the finger goes down: the first moves of
/// a drag from the start area then land on the floor around the hero, whatever the level, the camera
/// and the shape of the screen, instead of on a wall or the sky between a fixed spot and the arena.
/// While a finger is down on the area it stays where it was pressed, so it does not slide away under
/// the finger as the camera follows the drawing. The hint that goes with the area (`_hint`, a label
/// under the circle) moves with it but never past the screen's edges: beside a wall of a phone held
/// upright the circle sits near the side, and the hint, wider than the circle, would be cut off.
class StartAreaAnchor : public engine::Component {
    INK_OBJECT(StartAreaAnchor, engine::Component)

public:
    static void Reflect(engine::FieldList<StartAreaAnchor>& f);

    /// Moves the area's pivot onto the hero's feet now; nothing without a hero or a camera. Then
    /// keeps the hint's text inside the screen.
    void Follow();

    /// Space kept between the hint's text and the screen's edges, in screen pixels.
    static constexpr float HintMargin = 12.0f;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAfterFrame() override;

private:
    void OnTouchDown(const glm::vec3& touch);
    void OnTouchUp(const glm::vec3& touch);
    void KeepHintOnScreen();

    engine::Ref<engine::RectTransform> _area;
    engine::Ref<UITouchArea> _range;
    engine::Ref<engine::Text> _hint;
    bool _pressed = false;
    /// The hint's pivot as the scene gave it, which puts it where it goes whenever it fits.
    std::optional<glm::vec2> _hintHome;
};
