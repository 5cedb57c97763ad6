#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/ReplayExpectation.h"
#include "platform/input/ScriptedInput.h"

namespace engine {

/// A replay as --replay reads it: the scripted input, how long the run lasts, and what its end
/// must look like.
///
///     {"level": "Level_3", "events": [...], "frames": 400, "expect": {...}}
///
/// "level" (optional) is the level the run starts in when the command line names none (--level
/// wins); "events" is the ScriptedInput list; "frames" (optional) is how many frames the run steps when
/// the command line gives no --frames, by default the last event's frame plus SettleFrames;
/// "expect" (optional) is a ReplayExpectation.
class ReplayFile {
public:
    /// Frames a run goes on after its last event when the file doesn't say: time for a tap's
    /// fades and a short run to finish.
    static constexpr int SettleFrames = 120;

    /// On bad data returns nothing; `error` names the file and the entry or key.
    static std::optional<ReplayFile> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<ReplayFile> Parse(std::string_view text, const std::string& source,
                                           std::string& error);

    /// The level to start in unless --level says otherwise; empty for the usual start.
    std::string level;
    ScriptedInput script;
    /// The frames a run of this replay steps unless --frames says otherwise.
    int frames = 0;
    ReplayExpectation expect;
};

}  // namespace engine
