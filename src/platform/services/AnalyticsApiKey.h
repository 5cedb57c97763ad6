#pragma once

#include <string>

namespace engine {

/// The event-analytics service's key, a secret the player or the build machine sets, so that no key
/// is ever part of the code or of the repository's scene data. Never log or record what Read returns.
class AnalyticsApiKey {
public:
    AnalyticsApiKey() = delete;

    static constexpr const char* EnvironmentVariable = "INKSTRIDE_ANALYTICS_KEY";
    /// In the data directory; its first line is the key.
    static constexpr const char* SettingsFileName = "analytics-key";

    /// The environment variable when it holds a key, else the settings file's first line, both with
    /// surrounding white space dropped; empty when neither is set (the services work without a key).
    static std::string Read();
};

}  // namespace engine
