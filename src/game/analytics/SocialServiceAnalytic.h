#pragma once

#include <string>

#include "platform/core/Component.h"

namespace InsideAnalitycs {

/// The social SDK's app events: brings the SDK up and tells it the app started.
class SocialServiceAnalytic : public engine::Component {
    INK_OBJECT(InsideAnalitycs::SocialServiceAnalytic, engine::Component)

public:
    /// Dropped while the SDK is not initialized.
    void InitAppEvent(const std::string& message);

protected:
    void OnCreated() override;
};

}  // namespace InsideAnalitycs
