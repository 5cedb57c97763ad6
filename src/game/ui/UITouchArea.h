#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerMoveHandler.h"
#include "platform/ui/IPointerUpHandler.h"

/// A region of the interface that passes the finger on to the game: where it goes down, moves and is
/// lifted, as screen pixels (x, y, 0) from the bottom-left corner.
///
/// It needs a graphic with its raycast target on (it may be fully transparent) on its object or
/// below, and hears the finger only while every canvas group above it blocks raycasts, that is while
/// its window is open or opening.
class UITouchArea : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerMoveHandler,
                    public engine::IPointerUpHandler {
    INK_OBJECT(UITouchArea, engine::Component)

public:
    /// A finger went down on the area.
    engine::Event<void(const glm::vec3&)> TouchDown;
    /// A pressed finger moved over the area.
    engine::Event<void(const glm::vec3&)> Touch;
    /// A finger that went down on the area was lifted, wherever it then was.
    engine::Event<void(const glm::vec3&)> TouchUp;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerMove(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};
