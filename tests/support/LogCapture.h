/*
 * Gathers the engine's warning and error texts in two lists, in arrival order, for a test to
 * inspect; messages of other levels are not kept.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testing_support {

/// Collects warnings and errors while it lives and keeps them off the test output.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetMinimumEchoLevel(engine::LogLevel::Exception);
        // The callback holds this object's address, hence the deleted copies and the removal in
        // the destructor.
        _id = engine::Log::AddCallback([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveCallback(_id);
        // Sets Info whatever the level was before construction.
        engine::Log::SetMinimumEchoLevel(engine::LogLevel::Info);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    int _id = 0;
};

}  // namespace testing_support
