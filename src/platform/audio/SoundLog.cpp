/*
 * Keeps one log file for the whole process: Open sets the handle, Write appends through it and
 * Close clears it. A null handle means no log, and Write then does nothing.
 */
#include "platform/audio/SoundLog.h"

#include <cstdio>
#include <system_error>

namespace engine {

namespace {
std::FILE*& File() {
    static std::FILE* file = nullptr;
    return file;
}
}  // namespace

bool SoundLog::Open(const std::filesystem::path& file, std::string& error) {
    // Ends a log already running, so a failed Open leaves none.
    Close();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "--sound-log: '" + file.string() + "' is a directory, not a file";
        return false;
    }
    File() = std::fopen(file.c_str(), "w");
    if (!File()) {
        error = "--sound-log: can't write '" + file.string() + "' (" +
                std::error_code(errno, std::generic_category()).message() + ")";
        return false;
    }
    return true;
}

bool SoundLog::IsOpen() {
    return File() != nullptr;
}

void SoundLog::Write(std::uint64_t frame, const std::string& clip, float gain) {
    if (!File()) return;
    // Frame 48000 at gain 0.5 is written as 48000, the clip's name and 0.5000.
    std::fprintf(File(), "%llu\t%s\t%.4f\n", static_cast<unsigned long long>(frame), clip.c_str(),
                 static_cast<double>(gain));
    std::fflush(File());
}

void SoundLog::Close() {
    if (File()) std::fclose(File());
    File() = nullptr;
}

}  // namespace engine
