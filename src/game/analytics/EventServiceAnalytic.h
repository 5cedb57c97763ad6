#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/services/IEventAnalyticsClient.h"

namespace InsideAnalitycs {

/// The event-analytics adapter. The first one of a run keeps itself across scene loads, brings the
/// service up, follows the application's pauses with the session and reports exception log messages
/// as errors; any later one removes its own scene object and does nothing.
class EventServiceAnalytic : public engine::Component {
    INK_OBJECT(InsideAnalitycs::EventServiceAnalytic, engine::Component)

public:
    static void Reflect(engine::FieldList<EventServiceAnalytic>& f);

    /// The service's key. Deliberately not scene data, so that no key is ever committed with a scene:
    /// when created, an adapter without one takes it from the engine's analytics key setting.
    std::string ApiKey;
    bool ExceptionsReporting = true;
    unsigned int SessionTimeoutSec = 10;
    bool LocationTracking = true;
    /// The service's own log lines.
    bool Logs = true;
    bool HandleFirstActivationAsUpdate = false;
    bool StatisticsSending = true;

    /// The service's client, made on first use: the SDK's Android client on Android, the client that
    /// sends nothing everywhere else. Safe from any thread.
    static engine::IEventAnalyticsClient& Instance();

    void InitAppEvent(const std::string& message);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    void SetupService();
    /// Static, so a message logged on another thread while this component goes away never reaches it.
    static void OnLogMessageReceived(engine::LogLevel level, std::string_view message);

    static inline bool _isInitialized = false;
    bool _actualPauseStatus = false;
    /// Whether this is the instance that set the service up (the only one that works).
    bool _isServiceOwner = false;
    int _logCallback = 0;
    // Never destroyed: messages logged at exit may still be reported through it.
    static inline std::atomic<engine::IEventAnalyticsClient*> _client{nullptr};
    static inline std::mutex syncRoot;
};

}  // namespace InsideAnalitycs
