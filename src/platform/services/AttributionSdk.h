#pragma once

#include <string_view>

namespace engine {

/// Stand-in for the attribution SDK's log. Each call is recorded in the analytics journal as service
/// "attribution", kind "log" (method and message).
class AttributionSdk {
public:
    AttributionSdk() = delete;

    static void Log(std::string_view methodName, std::string_view message);
};

}  // namespace engine
