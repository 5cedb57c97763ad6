#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that wants to know when a pointer that went down on the object or its children
/// moves, wherever it is.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
