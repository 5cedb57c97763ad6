#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/services/ITrackingAuthorizationListener.h"

namespace InsideAnalitycs {

/// The game-analytics SDK's progression events. The SDK is initialized on the first frame and again
/// whenever the player answers the tracking prompt, whatever the answer, so it starts with the
/// permission the player gave.
class ProgressServiceAnalytic : public engine::Component, public engine::ITrackingAuthorizationListener {
    INK_OBJECT(InsideAnalitycs::ProgressServiceAnalytic, engine::Component)

public:
    /// A progression event with status complete and the progression name `message`.
    void InitAppEvent(const std::string& message);

    void TrackingAuthorizationNotDetermined() override;
    void TrackingAuthorizationRestricted() override;
    void TrackingAuthorizationDenied() override;
    void TrackingAuthorizationAuthorized() override;

protected:
    void OnFirstFrame() override;
};

}  // namespace InsideAnalitycs
