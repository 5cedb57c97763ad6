#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that wants to know when a pointer that went down on the object or its children
/// goes up, wherever it then is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
