/*
 * Passes an analytics message on to the attribution SDK's static log call, keeping no state
 * itself.
 */
#include "game/analytics/AttributionServiceAnalytic.h"

#include "platform/services/AttributionSdk.h"

namespace InsideAnalitycs {

void AttributionServiceAnalytic::InitAppEvent(const std::string& message) {
    engine::AttributionSdk::Log(message, message);
}

}  // namespace InsideAnalitycs

INK_REGISTER(InsideAnalitycs::AttributionServiceAnalytic)
