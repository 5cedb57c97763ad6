/*
 * Records the call as one entry in the shared analytics journal, copying both string views into
 * owned strings.
 */
#include "platform/services/AttributionSdk.h"

#include <string>

#include "platform/services/AnalyticsJournal.h"

namespace engine {

void AttributionSdk::Log(std::string_view methodName, std::string_view message) {
    AnalyticsJournal::Shared().Append(
        "attribution", "log", {{"method", std::string(methodName)}, {"message", std::string(message)}});
}

}  // namespace engine
