#pragma once

#include "platform/services/NullEventAnalyticsClient.h"

namespace engine {

/// The client on Android. The phone backend, which binds the service's SDK, is not part of this
/// build, so until it is the Android client keeps the same local record as the desktop one.
class AndroidEventAnalyticsClient final : public NullEventAnalyticsClient {
public:
    using NullEventAnalyticsClient::NullEventAnalyticsClient;
};

}  // namespace engine
