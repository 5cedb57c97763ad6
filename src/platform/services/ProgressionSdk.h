#pragma once

#include <string_view>

#include "platform/services/ProgressionStatus.h"

namespace engine {

/// Stand-in for the game-analytics SDK's progression events. Each call is recorded in the analytics
/// journal as service "progression": kinds "initialize" and "progression" (status "start",
/// "complete" or "fail", and name).
class ProgressionSdk {
public:
    ProgressionSdk() = delete;

    static void Initialize();
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression);
};

}  // namespace engine
