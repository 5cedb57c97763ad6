#pragma once

#include <string_view>

#include "platform/services/EventAnalyticsConfiguration.h"

namespace engine {

/// The event-analytics service as the game sees it, whatever SDK is behind it. Every call is safe
/// from any thread: errors are reported from log messages, which any thread may write.
class IEventAnalyticsClient {
public:
    virtual ~IEventAnalyticsClient() = default;

    virtual void ActivateWithConfiguration(const EventAnalyticsConfiguration& configuration) = 0;
    virtual void ResumeSession() = 0;
    virtual void PauseSession() = 0;
    virtual void ReportEvent(std::string_view name) = 0;
    virtual void ReportError(std::string_view name, std::string_view description,
                             std::string_view stackTrace) = 0;
};

}  // namespace engine
