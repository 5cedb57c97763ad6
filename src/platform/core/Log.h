#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The program's one message channel. Every message is echoed to stderr as
/// "inkstride: [level: ]message" (unless echo is off or the level is below the minimum) and
/// delivered to every callback regardless. Safe to call from any thread; callbacks run on the
/// caller's thread and may log themselves.
class Log {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetEcho(bool echo);
    /// Messages below this level are not echoed (callbacks still get them); tests raise it to stay quiet.
    static void SetMinimumEchoLevel(LogLevel level);

    /// Returns an id for RemoveCallback.
    static int AddCallback(Callback callback);
    static void RemoveCallback(int id);
};

}  // namespace engine
