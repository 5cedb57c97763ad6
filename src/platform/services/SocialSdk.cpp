/*
 * Journals each call and completes initialization synchronously inside Init.
 */
#include "platform/services/SocialSdk.h"

#include <string>

#include "platform/services/AnalyticsJournal.h"

namespace engine {

void SocialSdk::Init(const std::function<void()>& onInitComplete) {
    AnalyticsJournal::Shared().Append("social", "initialize");
    // Set before the callback runs, so a callback that asks IsInitialized already sees true.
    _initialized = true;
    // Calling an empty std::function would throw, so the callback is optional.
    if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() {
    AnalyticsJournal::Shared().Append("social", "activateApp");
}

void SocialSdk::LogAppEvent(std::string_view name) {
    AnalyticsJournal::Shared().Append("social", "appEvent", {{"name", std::string(name)}});
}

}  // namespace engine
