/*
 * Forwards each pointer callback to the matching event, passing on the position alone.
 */
#include "game/ui/UITouchArea.h"

namespace {

// Listeners take three-component points, so z is filled with 0: a pointer at (120, 300) is raised
// as (120, 300, 0).
glm::vec3 ScreenPoint(const engine::PointerEventData& eventData) {
    return {eventData.position.x, eventData.position.y, 0.0f};
}

}  // namespace

void UITouchArea::OnPointerDown(const engine::PointerEventData& eventData) {
    TouchDown.Raise(ScreenPoint(eventData));
}

void UITouchArea::OnPointerMove(const engine::PointerEventData& eventData) {
    Touch.Raise(ScreenPoint(eventData));
}

void UITouchArea::OnPointerUp(const engine::PointerEventData& eventData) {
    TouchUp.Raise(ScreenPoint(eventData));
}

INK_REGISTER(UITouchArea)
