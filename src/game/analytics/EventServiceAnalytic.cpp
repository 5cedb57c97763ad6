/*
 * Connects the game to an event analytics client that is created on first use and shared through
 * Instance(). The first adapter created claims ownership, survives scene changes and configures
 * the client; a later one destroys its own game object. The owner then drives the session from the
 * engine's callbacks: first frame, pause and resume, and, if enabled, exception messages from the
 * log.
 */
#include "game/analytics/EventServiceAnalytic.h"

#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/device/LocationService.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsApiKey.h"
#include "platform/services/AndroidEventAnalyticsClient.h"
#include "platform/services/NullEventAnalyticsClient.h"

namespace InsideAnalitycs {

engine::IEventAnalyticsClient& EventServiceAnalytic::Instance() {
    engine::IEventAnalyticsClient* client = _client.load(std::memory_order_acquire);
    if (!client) {
        std::lock_guard lock(syncRoot);
        // Another thread may have created the client while this one waited for the lock, so look
        // again. The mutex already orders this read, so relaxed is enough.
        client = _client.load(std::memory_order_relaxed);
        if (!client) {
            if (engine::Device::Platform() == engine::RuntimePlatform::Android)
                client = new engine::AndroidEventAnalyticsClient();
            else
                client = new engine::NullEventAnalyticsClient();
            // Release pairs with the acquire load above: a thread that sees the pointer without
            // locking also sees a fully constructed client.
            _client.store(client, std::memory_order_release);
        }
    }
    return *client;
}

void EventServiceAnalytic::InitAppEvent(const std::string& message) {
    Instance().ReportEvent(message);
}

void EventServiceAnalytic::OnCreated() {
    if (_isInitialized) {
        // Returning before ownership is claimed keeps a duplicate from configuring the client a
        // second time.
        engine::Destroy(&GetGameObject());
        return;
    }
    _isInitialized = true;
    _isServiceOwner = true;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    SetupService();
}

void EventServiceAnalytic::SetupService() {
    // A key that is already set is kept; the stored one is read only when it is empty.
    if (ApiKey.empty()) ApiKey = engine::AnalyticsApiKey::Read();
    engine::EventAnalyticsConfiguration configuration(ApiKey);
    configuration.sessionTimeoutSeconds = SessionTimeoutSec;
    configuration.logs = Logs;
    configuration.handleFirstActivationAsUpdate = HandleFirstActivationAsUpdate;
    configuration.statisticsSending = StatisticsSending;
    configuration.locationTracking = LocationTracking;
    if (LocationTracking) engine::LocationService::Start();
    Instance().ActivateWithConfiguration(configuration);
}

void EventServiceAnalytic::OnFirstFrame() {
    if (_isServiceOwner) Instance().ResumeSession();
}

void EventServiceAnalytic::OnActivated() {
    if (_isServiceOwner && ExceptionsReporting)
        _logCallback = engine::Log::AddCallback(&EventServiceAnalytic::OnLogMessageReceived);
}

void EventServiceAnalytic::OnDeactivated() {
    // Zero means no callback is registered, as for a duplicate or with exception reporting off.
    if (_logCallback == 0) return;
    engine::Log::RemoveCallback(_logCallback);
    _logCallback = 0;
}

void EventServiceAnalytic::OnApplicationPause(bool paused) {
    // Repeated notifications with the same status are dropped: paused, paused, resumed gives one
    // PauseSession and one ResumeSession.
    if (!_isServiceOwner || paused == _actualPauseStatus) return;
    _actualPauseStatus = paused;
    if (paused)
        Instance().PauseSession();
    else
        Instance().ResumeSession();
}

void EventServiceAnalytic::OnDestroyed() {
    // The owner lives until the run ends (the world shuts down); a world started after that is a new
    // run, whose first adapter must be able to set the service up again.
    if (_isServiceOwner) _isInitialized = false;
}

void EventServiceAnalytic::OnLogMessageReceived(engine::LogLevel level, std::string_view message) {
    // The engine's log messages carry no stack trace.
    if (level == engine::LogLevel::Exception) Instance().ReportError(message, message, {});
}

}  // namespace InsideAnalitycs

INK_REGISTER(InsideAnalitycs::EventServiceAnalytic)

void InsideAnalitycs::EventServiceAnalytic::Reflect(engine::FieldList<EventServiceAnalytic>& f) {
    f.Add("ExceptionsReporting", &EventServiceAnalytic::ExceptionsReporting)
        .Add("SessionTimeoutSec", &EventServiceAnalytic::SessionTimeoutSec)
        .Add("LocationTracking", &EventServiceAnalytic::LocationTracking)
        .Add("Logs", &EventServiceAnalytic::Logs)
        .Add("HandleFirstActivationAsUpdate", &EventServiceAnalytic::HandleFirstActivationAsUpdate)
        .Add("StatisticsSending", &EventServiceAnalytic::StatisticsSending);
}
