/*
 * Holds on to the first error or exception logged and reports it at the next check.
 */
#include "game/autoplay/NoErrorLogged.h"

#include "platform/core/Log.h"

NoErrorLogged::NoErrorLogged() {
    _callback = engine::Log::AddCallback([this](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception) return;
        const std::lock_guard lock(_mutex);
        if (_first.empty()) _first = std::string(message);
    });
}

NoErrorLogged::~NoErrorLogged() {
    // The callback captures this, so it must go before the object does.
    engine::Log::RemoveCallback(_callback);
}

std::optional<std::string> NoErrorLogged::Take() {
    const std::lock_guard lock(_mutex);
    if (_first.empty()) return std::nullopt;
    // The message is kept, so every later check reports it too.
    return "the log says \"" + _first + "\"";
}

std::optional<std::string> NoErrorLogged::Check(const PlayFacts&) {
    return Take();
}

std::optional<std::string> NoErrorLogged::CheckAtEnd() {
    return Take();
}
