/*
 * Writes progression calls to the shared analytics journal, with the status turned into a fixed
 * word by StatusName.
 */
#include "platform/services/ProgressionSdk.h"

#include <string>

#include "platform/services/AnalyticsJournal.h"

namespace engine {

namespace {

const char* StatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; a new
    // enumerator needs its own case above.
    return "";
}

}  // namespace

void ProgressionSdk::Initialize() {
    AnalyticsJournal::Shared().Append("progression", "initialize");
}

void ProgressionSdk::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
    AnalyticsJournal::Shared().Append("progression", "progression",
                                      {{"status", StatusName(status)}, {"name", std::string(progression)}});
}

}  // namespace engine
