#pragma once

namespace engine {

/// The answer of the system's app-tracking prompt, as the game-analytics SDK passes it on (only
/// phones that ask the player call it; the desktop never does).
class ITrackingAuthorizationListener {
public:
    virtual ~ITrackingAuthorizationListener() = default;

    virtual void TrackingAuthorizationNotDetermined() = 0;
    virtual void TrackingAuthorizationRestricted() = 0;
    virtual void TrackingAuthorizationDenied() = 0;
    virtual void TrackingAuthorizationAuthorized() = 0;
};

}  // namespace engine
