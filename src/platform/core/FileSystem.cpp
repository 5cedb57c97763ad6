/*
 * Locates the game's asset and data directories and reads and writes whole files. Both directories
 * are worked out anew on each call, with an explicit override winning over the environment and the
 * built-in defaults. A write goes to a temporary file beside the target, is flushed, and then
 * renamed over it, so a reader sees either the old content or the new. A crash in between can
 * leave the temporary behind; RemoveStaleTemporaries recognises such files by the name pattern the
 * write path gives them, and must run before this process saves anything.
 */
#include "platform/core/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace engine {

namespace {
std::filesystem::path& AssetsRootOverride() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

// A root from the override or the environment is returned without looking for
// ProjectSettings.json; only the guessed candidates have to contain it. The relative path "assets"
// is the last resort.
std::filesystem::path FileSystem::AssetsRoot() {
    if (!AssetsRootOverride().empty()) return AssetsRootOverride();
    if (const char* env = std::getenv("INKSTRIDE_ASSETS"); env && *env) return env;
    std::error_code ec;
    std::vector<std::filesystem::path> candidates;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto dir = exe.parent_path();
        // Covers a binary beside the assets or up to two levels below. For /opt/game/build/bin/run
        // the candidates are /opt/game/build/bin/assets, /opt/game/build/assets and
        // /opt/game/assets, and the first match wins.
        candidates = {dir / "assets", dir / ".." / "assets", dir / ".." / ".." / "assets"};
    }
    candidates.push_back(std::filesystem::current_path(ec) / "assets");
#ifdef INKSTRIDE_SOURCE_DIR
    candidates.push_back(std::filesystem::path(INKSTRIDE_SOURCE_DIR) / "assets");
#endif
    for (const auto& c : candidates)
        if (std::filesystem::is_regular_file(c / "ProjectSettings.json", ec))
            return std::filesystem::weakly_canonical(c, ec);
    return "assets";
}

// An empty path removes the override and brings the lookup back. The stored path has no lock, so
// it must not be set while another thread reads it.
void FileSystem::SetAssetsRoot(std::filesystem::path root) {
    AssetsRootOverride() = std::move(root);
}

namespace fs = std::filesystem;

namespace {

fs::path& DataDirectoryOverride() {
    static fs::path directory;
    return directory;
}

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // The passwd entry lives in storage that later calls may reuse, so its directory is copied
    // into the returned path at once.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::current_path();
}

std::string Describe(const fs::path& path, const char* what, int error) {
    return "cannot " + std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

// A single write may accept only part of the bytes, so the loop drops what was taken and continues
// with the rest. On false, errno still holds the reason, which WriteAll reports.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the directory entry itself reaches the disk.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened by now, so a failure here does not turn the
    // save into an error.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path TemporaryNameFor(const fs::path& path) {
    // Unique per process and per call, so concurrent saves never share a temporary file.
    static std::atomic<unsigned> counter{0};
    fs::path temporary = path;
    // Appending to the full path keeps the temporary in the target's directory, so the rename
    // stays within one directory. For process 4242 the first name for save.json is
    // save.json.tmp.4242.0, the form RemoveStaleTemporaries parses.
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temporary;
}

}  // namespace

fs::path FileSystem::DataDirectory() {
    if (!DataDirectoryOverride().empty()) return DataDirectoryOverride();
    // A relative or empty XDG_DATA_HOME is ignored, as the XDG rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "inkstride";
    return HomeDirectory() / ".local" / "share" / "inkstride";
}

void FileSystem::SetDataDirectory(const fs::path& directory) {
    DataDirectoryOverride() = directory;
}

// An error while checking, such as a parent directory that may not be searched, counts as not
// existing.
bool FileSystem::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> FileSystem::ReadAll(const fs::path& path, std::size_t maxBytes, bool* truncated) {
    if (truncated) *truncated = false;
    // Without O_NONBLOCK, opening a FIFO waits for a writer for ever; the type is checked before
    // anything is read, so the flag changes nothing for the regular files that are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Asks the open descriptor and not the path, so the file checked is the one that is read even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    // The size is only a hint for the reservation; the loop below reads until end of file or
    // maxBytes, so a file that grows or shrinks is still handled.
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    char buffer[64 * 1024];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    // Reaching the limit does not show whether anything follows, so one more byte is tried. With
    // maxBytes 10, a 10-byte file reports false and an 11-byte file true.
    if (truncated && bytes.size() >= maxBytes) {
        char probe = 0;
        ssize_t more = 0;
        do more = ::read(fd, &probe, 1);
        while (more < 0 && errno == EINTR);
        *truncated = more > 0;
    }
    ::close(fd);
    return bytes;
}

namespace {
// Counts failures for the whole process, including those whose caller passed no error string.
std::atomic<int> g_failedWrites{0};
}  // namespace

int FileSystem::FailedWrites() {
    return g_failedWrites.load();
}

bool FileSystem::WriteAll(const fs::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string message) {
        ++g_failedWrites;
        if (error) *error = std::move(message);
        return false;
    };

    const fs::path directory = path.parent_path();
    if (!directory.empty()) {
        std::error_code ec;
        fs::create_directories(directory, ec);
        if (ec) return fail(Describe(directory, "create directory", ec.value()));
    }

    const fs::path temporary = TemporaryNameFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail(Describe(temporary, "create", errno));
    // The new file keeps the permissions the player gave the old one (a read-only 0444 stays so).
    struct stat old {};
    // Changing the mode after opening means a read-only mode does not stop this descriptor from
    // writing. The mask drops the file-type bits.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    const bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno. If only the close failed, its own errno is
    // used instead.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int reason = written ? errno : writeErrno;
        ::unlink(temporary.c_str());
        return fail(Describe(path, "write", reason));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        const int reason = errno;
        ::unlink(temporary.c_str());
        return fail(Describe(path, "replace", reason));
    }
    SyncDirectory(directory.empty() ? fs::path(".") : directory);
    return true;
}

int FileSystem::RemoveStaleTemporaries(const fs::path& directory) {
    int removed = 0;
    std::error_code ec;
    // A missing or unreadable directory sets ec, so the loop does not run and the result is 0.
    // Subdirectories are not entered.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Searching from the end finds the suffix even if the target's own name contains the mark.
        // In save.json.tmp.4242.0 the mark is at 9 and the tail is 4242.0.
        const std::size_t mark = name.rfind(".tmp.");
        if (mark == std::string::npos || mark == 0) continue;
        // "<pid>.<counter>", both decimal and nothing else.
        const std::string tail = name.substr(mark + 5);
        const std::size_t dot = tail.find('.');
        auto decimal = [](const std::string& s) {
            // Ten digits are enough for the largest 32-bit counter, 4294967295.
            return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string::npos;
        };
        if (dot == std::string::npos || !decimal(tail.substr(0, dot)) || !decimal(tail.substr(dot + 1)))
            continue;
        const long pid = std::stol(tail.substr(0, dot));
        // A save still in progress in another running copy of the game keeps its file. Ours is made
        // before this process saves anything, so a file with our own pid is a dead namesake's.
        if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) continue;
        // Signal 0 delivers nothing and only tests whether the process exists; EPERM means it does
        // but belongs to another user.
        if (pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
        std::error_code status;
        // The status is taken without following links, so a symbolic link with a matching name is
        // left alone.
        if (!fs::is_regular_file(fs::symlink_status(it->path(), status))) continue;
        if (fs::remove(it->path(), status)) ++removed;
    }
    return removed;
}

fs::path FileSystem::Join(const fs::path& directory, const fs::path& name) {
    // Dropping the root keeps the result under the directory's path when the name is absolute,
    // which would otherwise replace it: /data and /maps/a.json give /data/maps/a.json.
    return directory / name.relative_path();
}

}  // namespace engine
