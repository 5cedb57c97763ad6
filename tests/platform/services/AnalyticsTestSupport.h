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
inline std::vector<nlohmann::ordered_json> JournalLines() {
    std::vector<nlohmann::ordered_json> lines;
    const auto bytes = engine::FileSystem::ReadAll(engine::AnalyticsJournal::Path());
    if (!bytes) return lines;
    EXPECT_TRUE(bytes->empty() || bytes->back() == '\n') << "the last line is cut off";
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not a JSON line: " << line;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

/// Each journal line from `first` on as "service:kind", followed by ":name" when it has one.
inline std::vector<std::string> JournalCalls(size_t first = 0) {
    std::vector<std::string> calls;
    const auto lines = JournalLines();
    for (size_t i = first; i < lines.size(); ++i) {
        const auto& line = lines[i];
        std::string call = line.value("service", "?") + ":" + line.value("kind", "?");
        if (line.contains("name")) call += ":" + line["name"].get<std::string>();
        calls.push_back(std::move(call));
    }
    return calls;
}

/// Every log message while it lives, of any level, kept off the test output.
class LogRecorder {
public:
    LogRecorder() {
        engine::Log::SetEcho(false);
        _id = engine::Log::AddCallback([this](engine::LogLevel level, std::string_view message) {
            messages.push_back({level, std::string(message)});
        });
    }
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
