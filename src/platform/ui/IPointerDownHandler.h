#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that wants to know when a pointer goes down on the object or one of its
/// children (the nearest handler gets it).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine
