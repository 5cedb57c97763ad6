/*
 * Turns each client call into one journal entry by way of Record, which also echoes it to the info
 * log when _logs is set. Activation copies that switch from the configuration; calls made before
 * it are journaled just the same but write no log line, because the flag starts false.
 */
#include "platform/services/NullEventAnalyticsClient.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

void NullEventAnalyticsClient::ActivateWithConfiguration(const EventAnalyticsConfiguration& configuration) {
    // Set before Record runs, so the activation itself already gets a log line when logs are on.
    _logs = configuration.logs;
    Record("activate", {{"apiKeySet", !configuration.apiKey.empty()},
                        {"sessionTimeout", configuration.sessionTimeoutSeconds},
                        {"logs", configuration.logs},
                        {"handleFirstActivationAsUpdate", configuration.handleFirstActivationAsUpdate},
                        {"statisticsSending", configuration.statisticsSending},
                        {"locationTracking", configuration.locationTracking}});
}

void NullEventAnalyticsClient::ResumeSession() {
    Record("resumeSession");
}

void NullEventAnalyticsClient::PauseSession() {
    Record("pauseSession");
}

void NullEventAnalyticsClient::ReportEvent(std::string_view name) {
    Record("event", {{"name", std::string(name)}});
}

void NullEventAnalyticsClient::ReportError(std::string_view name, std::string_view description,
                                           std::string_view stackTrace) {
    Record("error", {{"name", std::string(name)},
                     {"description", std::string(description)},
                     {"stackTrace", std::string(stackTrace)}});
}

void NullEventAnalyticsClient::Record(std::string_view kind, const nlohmann::ordered_json& fields) {
    _journal.Append("events", kind, fields);
    if (!_logs) return;
    // Only events and errors carry a name: an event called "win" logs "analytics: event win",
    // while a pause logs just "analytics: pauseSession".
    const auto name = fields.find("name");
    Log::Info("analytics: " + std::string(kind) +
              (name != fields.end() ? " " + name->get<std::string>() : ""));
}

}  // namespace engine
