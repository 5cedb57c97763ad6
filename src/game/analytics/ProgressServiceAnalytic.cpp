/*
 * Forwards progression events and start-up to the static ProgressionSdk; the component holds no
 * state of its own. Initialize is reached from the first frame and from each of the four
 * authorization answers with no guard here, so one run can call it several times.
 */
#include "game/analytics/ProgressServiceAnalytic.h"

#include "platform/services/ProgressionSdk.h"

namespace InsideAnalitycs {

void ProgressServiceAnalytic::InitAppEvent(const std::string& message) {
    engine::ProgressionSdk::NewProgressionEvent(engine::ProgressionStatus::Complete, message);
}

void ProgressServiceAnalytic::OnFirstFrame() {
    engine::ProgressionSdk::Initialize();
}

void ProgressServiceAnalytic::TrackingAuthorizationNotDetermined() {
    engine::ProgressionSdk::Initialize();
}

void ProgressServiceAnalytic::TrackingAuthorizationRestricted() {
    engine::ProgressionSdk::Initialize();
}

void ProgressServiceAnalytic::TrackingAuthorizationDenied() {
    engine::ProgressionSdk::Initialize();
}

void ProgressServiceAnalytic::TrackingAuthorizationAuthorized() {
    engine::ProgressionSdk::Initialize();
}

}  // namespace InsideAnalitycs

INK_REGISTER(InsideAnalitycs::ProgressServiceAnalytic)
