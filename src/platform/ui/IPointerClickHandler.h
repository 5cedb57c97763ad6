#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that wants to know when a pointer goes down and up on the object or its
/// children without leaving them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
