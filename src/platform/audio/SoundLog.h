#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// A record of every sound the game starts on the sound device, one line each: the output sample
/// frame it starts at, its clip's name and its linear gain, tab-separated. It lets a check compare
/// what the game asked for with what the device was given (with SDL's disk driver the output is a
/// file whose frame N is the line's frame), so a sound that is raised but never heard shows up.
///
/// Off unless Open is called (the --sound-log flag); a run has at most one log.
class SoundLog {
public:
    /// Starts the log in `file` (truncated); false with `error` naming the file when it can't be
    /// written.
    static bool Open(const std::filesystem::path& file, std::string& error);
    static bool IsOpen();
    /// Appends one start; flushed at once, so a run that is killed keeps what it logged.
    static void Write(std::uint64_t frame, const std::string& clip, float gain);
    static void Close();
};

}  // namespace engine
