#pragma once

#include <string>

namespace engine {

/// How the event-analytics service is brought up. The key is a secret: it is passed to the service
/// and nowhere else (never logged, never recorded).
struct EventAnalyticsConfiguration {
    explicit EventAnalyticsConfiguration(std::string key) : apiKey(std::move(key)) {}

    std::string apiKey;
    /// Seconds in the background after which the service starts a new session.
    unsigned int sessionTimeoutSeconds = 10;
    /// The service's own log lines.
    bool logs = false;
    /// A first run after installing over an older version counts as an update, not an install.
    bool handleFirstActivationAsUpdate = false;
    bool statisticsSending = true;
    bool locationTracking = true;
};

}  // namespace engine
