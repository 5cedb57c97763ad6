#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsJournal.h"

namespace analytics_test {

/// The journal's lines as JSON, in file order; a line that is not whole JSON fails the test.
std::vector<nlohmann::ordered_json> JournalLines();

/// Each journal line from `first` on as "service:kind", followed by ":name" when it has one.
std::vector<std::string> JournalCalls(size_t first = 0);

/// Every log message while it lives, of any level, kept off the test output.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder() {
        engine::Log::RemoveCallback(_id);
        engine::Log::SetEcho(true);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    size_t Count(engine::LogLevel level) const {
        size_t n = 0;
        for (const auto& message : messages) n += message.level == level;
        return n;
    }

    struct Message {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Message> messages;

private:
    int _id = 0;
};

/// Sets an environment variable (or removes it, for nullopt) while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* previous = std::getenv(name)) _previous = previous;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_previous)
            ::setenv(_name, _previous->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _previous;
};

}  // namespace analytics_test
