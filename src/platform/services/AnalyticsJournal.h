#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The local record of everything the game tells the analytics services, standing in for their
/// transports: one JSON object per line in "analytics.jsonl" in the player's data directory, in call
/// order, of the form {"service": …, "kind": …, <the call's own fields>, "time": "<ISO-8601 UTC>"}.
///
/// A line goes to the file whole or not at all, with one append-mode write, so a crash, a full disk
/// or a second writer never leaves half a line behind. Analytics must never get in the way of play:
/// a failed write only loses its line, and only the first failure of the journal logs a warning, so
/// a full disk does not flood the log.
class AnalyticsJournal {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    /// The journal the stand-in services write to. Never destroyed: log messages at exit may still
    /// be reported through it.
    static AnalyticsJournal& Shared();

    /// The file, in the data directory as it is now.
    static std::filesystem::path Path();

    /// Adds one line. Safe to call from any thread.
    void Append(std::string_view service, std::string_view kind,
                const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

private:
    /// Serialises this process's writers, so a failed write can be taken back before anyone appends.
    std::mutex _mutex;
    std::atomic<bool> _warned{false};
};

}  // namespace engine
