#pragma once

#include <atomic>
#include <functional>
#include <string_view>

namespace engine {

/// Stand-in for the social SDK's app events. With nothing to connect to, initialization completes at
/// once and successfully. Each call is recorded in the analytics journal as service "social": kinds
/// "initialize", "activateApp" and "appEvent" (name).
class SocialSdk {
public:
    SocialSdk() = delete;

    static bool IsInitialized() { return _initialized; }
    /// Runs `onInitComplete` before returning.
    static void Init(const std::function<void()>& onInitComplete);
    /// Tells the service the app came to the front.
    static void ActivateApp();
    /// An app event without value or parameters.
    static void LogAppEvent(std::string_view name);

private:
    static inline std::atomic<bool> _initialized{false};
};

}  // namespace engine
