/*
 * Brings the social SDK up when the component is created and forwards app events to it.
 * ActivateApp is reached directly when the SDK is already initialized, otherwise from Init's
 * completion callback.
 */
#include "game/analytics/SocialServiceAnalytic.h"

#include "platform/core/Log.h"
#include "platform/services/SocialSdk.h"

namespace InsideAnalitycs {

void SocialServiceAnalytic::InitAppEvent(const std::string& message) {
    if (engine::SocialSdk::IsInitialized()) engine::SocialSdk::LogAppEvent(message);
}

void SocialServiceAnalytic::OnCreated() {
    if (engine::SocialSdk::IsInitialized()) {
        engine::SocialSdk::ActivateApp();
        return;
    }
    // Captures nothing: the SDK may complete after this component is gone.
    engine::SocialSdk::Init([] {
        // Completion alone does not mean success, so the state is asked again.
        if (engine::SocialSdk::IsInitialized())
            engine::SocialSdk::ActivateApp();
        else
            engine::Log::Info("Failed to initialize the social SDK");
    });
}

}  // namespace InsideAnalitycs

INK_REGISTER(InsideAnalitycs::SocialServiceAnalytic)
