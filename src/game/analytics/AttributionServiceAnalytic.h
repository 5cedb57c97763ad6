#pragma once

#include <string>

#include "platform/core/Component.h"

namespace InsideAnalitycs {

/// The attribution SDK's log. Not part of the relay: nothing in the game calls it yet.
class AttributionServiceAnalytic : public engine::Component {
    INK_OBJECT(InsideAnalitycs::AttributionServiceAnalytic, engine::Component)

public:
    /// Writes `message` to the log, with `message` as the method name too.
    void InitAppEvent(const std::string& message);
};

}  // namespace InsideAnalitycs
