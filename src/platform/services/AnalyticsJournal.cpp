/*
 * Turns each call into one line of JSON and appends it to a file that is opened and closed every
 * time. Append builds the line before taking the lock and holds the lock only while AppendLine
 * writes. Errors come back as text, and an atomic flag lets just the first one reach the log.
 */
#include "platform/services/AnalyticsJournal.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string UtcNow() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    const std::time_t seconds =
        static_cast<std::time_t>(duration_cast<std::chrono::seconds>(sinceEpoch).count());
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    char stamp[40];
    // The remainder is the milliseconds, padded to three digits: 1500042 ms gives
    // "1970-01-01T00:25:00.042Z".
    std::snprintf(stamp, sizeof stamp, "%s.%03dZ", date, static_cast<int>(sinceEpoch.count() % 1000));
    return stamp;
}

std::string Describe(const fs::path& path, const char* what, int error) {
    return "cannot " + std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

// One write of the whole line: with O_APPEND the kernel places it at the end of the file in one
// piece. A short write (disk full, file size limit) is cut off again, so no torn line stays behind.
bool AppendLine(const fs::path& path, const std::string& line, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        error = Describe(path.parent_path(), "create directory", ec.value());
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Describe(path, "open", errno);
        return false;
    }
    ssize_t written;
    do written = ::write(fd, line.data(), line.size());
    while (written < 0 && errno == EINTR);
    bool ok = written == static_cast<ssize_t>(line.size());
    if (written < 0) {
        error = Describe(path, "append to", errno);
    } else if (!ok) {
        error = "cannot append to '" + path.string() + "': the disk is full or the file is too large";
        if (written > 0) {
            // After the write the offset is at the end of the written bytes, so end - written is
            // the old size: 40 bytes written with the end at 1040 cuts the file back to 1000.
            const off_t end = ::lseek(fd, 0, SEEK_CUR);
            if (end >= written) (void)::ftruncate(fd, end - written);
        }
    }
    // close can still report a failed write; an earlier error keeps its own message.
    if (::close(fd) != 0 && ok) {
        error = Describe(path, "append to", errno);
        ok = false;
    }
    return ok;
}

}  // namespace

AnalyticsJournal& AnalyticsJournal::Shared() {
    static AnalyticsJournal* const journal = new AnalyticsJournal;
    return *journal;
}

fs::path AnalyticsJournal::Path() {
    return FileSystem::Join(FileSystem::DataDirectory(), FileName);
}

void AnalyticsJournal::Append(std::string_view service, std::string_view kind,
                              const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json record;
    record["service"] = std::string(service);
    record["kind"] = std::string(kind);
    for (const auto& [key, value] : fields.items()) record[key] = value;
    // Taken before the lock, so with several threads a line may carry a slightly earlier time than
    // the one above it.
    record["time"] = UtcNow();
    // Names come from game data and log messages: bytes that are not UTF-8 must not stop the report.
    std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    line += '\n';

    std::string error;
    bool ok;
    {
        std::lock_guard lock(_mutex);
        ok = AppendLine(Path(), line, error);
    }
    // Runs after the lock is released and with the flag already set: if the warning itself comes
    // back to Append, it neither deadlocks on the mutex nor warns again.
    if (!ok && !_warned.exchange(true))
        Log::Warning("analytics: " + error + " (later failures to record analytics are not reported)");
}

}  // namespace engine
