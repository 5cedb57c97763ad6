#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include <nlohmann/json_fwd.hpp>

#include "platform/app/ReplayExpectation.h"
#include "platform/input/ScriptedInput.h"

namespace engine {

/// A replay as --replay reads it: the scripted input, how long the run lasts, and what its end
/// must look like.
///
///     {"level": "Level_3", "events": [...], "frames": 400, "screen": [720, 1280], "expect": {...}}
///
/// "level" (optional) is the level the run starts in when the command line names none (--level
/// wins); "events" is the ScriptedInput list; "frames" (optional) is how many frames the run steps when
/// the command line gives no --frames, by default the last event's frame plus SettleFrames;
/// "screen" (optional) is the width and height, in screen points, the screen positions were made
/// for, used unless the command line gives --width or --height; "expect" (optional) is a
/// ReplayExpectation.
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
    /// The screen the replay was made on, when it says.
    std::optional<glm::ivec2> screen;
    ReplayExpectation expect;

private:
    static std::optional<ReplayFile> FromDocument(const nlohmann::json& document, const std::string& source,
                                                  std::string& error);
};

}  // namespace engine
