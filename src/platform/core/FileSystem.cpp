#include "platform/core/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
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

std::filesystem::path FileSystem::AssetsRoot() {
    if (!AssetsRootOverride().empty()) return AssetsRootOverride();
    if (const char* env = std::getenv("INKSTRIDE_ASSETS"); env && *env) return env;
    std::error_code ec;
    std::vector<std::filesystem::path> candidates;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto dir = exe.parent_path();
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
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::current_path();
}

std::string Describe(const fs::path& path, const char* what, int error) {
    return "cannot " + std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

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
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path TemporaryNameFor(const fs::path& path) {
    // Unique per process and per call, so concurrent saves never share a temporary file.
    static std::atomic<unsigned> counter{0};
    fs::path temporary = path;
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temporary;
}

}  // namespace

fs::path FileSystem::DataDirectory() {
    if (!DataDirectoryOverride().empty()) return DataDirectoryOverride();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "inkstride";
    return HomeDirectory() / ".local" / "share" / "inkstride";
}

void FileSystem::SetDataDirectory(const fs::path& directory) {
    DataDirectoryOverride() = directory;
}

bool FileSystem::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> FileSystem::ReadAll(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool FileSystem::WriteAll(const fs::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string message) {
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

    const bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int reason = written ? errno : writeErrno;
        ::unlink(temporary.c_str());
        return fail(Describe(path, "write", reason));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return fail(Describe(path, "replace", reason));
    }
    SyncDirectory(directory.empty() ? fs::path(".") : directory);
    return true;
}

fs::path FileSystem::Join(const fs::path& directory, const fs::path& name) {
    return directory / name.relative_path();
}

}  // namespace engine
