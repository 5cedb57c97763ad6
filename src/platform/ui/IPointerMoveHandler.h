#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that wants to know when a pressed pointer moves over the object or its
/// children.
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& eventData) = 0;
};

}  // namespace engine
