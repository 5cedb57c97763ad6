#pragma once

#include <atomic>

#include "platform/services/AnalyticsJournal.h"
#include "platform/services/IEventAnalyticsClient.h"

namespace engine {

/// The client on platforms the service has no SDK for (every desktop): nothing leaves the machine.
/// Each call is recorded in the analytics journal as service "events", so a run's reports can be
/// checked: kinds "activate" (the configuration without its key, and whether a key was given),
/// "resumeSession", "pauseSession", "event" (name) and "error" (name, description, stackTrace).
/// With the configuration's logs switched on, each call after activation also writes an info line.
class NullEventAnalyticsClient : public IEventAnalyticsClient {
public:
    explicit NullEventAnalyticsClient(AnalyticsJournal& journal = AnalyticsJournal::Shared())
        : _journal(journal) {}

    void ActivateWithConfiguration(const EventAnalyticsConfiguration& configuration) override;
    void ResumeSession() override;
    void PauseSession() override;
    void ReportEvent(std::string_view name) override;
    void ReportError(std::string_view name, std::string_view description,
                     std::string_view stackTrace) override;

private:
    void Record(std::string_view kind,
                const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    AnalyticsJournal& _journal;
    std::atomic<bool> _logs{false};
};

}  // namespace engine
