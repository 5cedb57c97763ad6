#include "platform/app/ReplayFile.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.h"

namespace engine {

std::optional<ReplayFile> ReplayFile::Load(const std::filesystem::path& file, std::string& error) {
    const auto text = FileSystem::ReadAll(file);
    if (!text) {
        error = file.string() + ": can't read the replay file";
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, const std::string& source,
                                            std::string& error) {
    using nlohmann::json;
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        error = source + ": not valid JSON at byte " + std::to_string(e.byte);
        return std::nullopt;
    }
    if (!document.is_object() || !document.contains("events")) {
        error =
            source + ": expected {\"events\": [...]}, optionally with \"level\", \"frames\" and \"expect\"";
        return std::nullopt;
    }
    for (const auto& item : document.items()) {
        if (item.key() != "events" && item.key() != "frames" && item.key() != "expect" &&
            item.key() != "level") {
            error = source + ": unknown key '" + item.key() + "' at the top level";
            return std::nullopt;
        }
    }
    auto script = ScriptedInput::FromEvents(document["events"], source, error);
    if (!script) return std::nullopt;

    ReplayFile replay;
    replay.script = std::move(*script);
    replay.frames = replay.script.LastFrame() + 1 + SettleFrames;
    if (const auto frames = document.find("frames"); frames != document.end()) {
        if (!frames->is_number_integer() || frames->get<long long>() < 1 ||
            frames->get<long long>() > std::numeric_limits<int>::max()) {
            error = source + ": 'frames' must be a whole number of at least 1";
            return std::nullopt;
        }
        replay.frames = static_cast<int>(frames->get<long long>());
    }
    if (const auto level = document.find("level"); level != document.end()) {
        if (!level->is_string() || level->get_ref<const std::string&>().empty()) {
            error = source + ": 'level' must be a level's name";
            return std::nullopt;
        }
        replay.level = level->get<std::string>();
    }
    if (const auto expect = document.find("expect"); expect != document.end()) {
        std::string problem;
        auto expectation = ReplayExpectation::FromJson(*expect, problem);
        if (!expectation) {
            error = source + ": " + problem;
            return std::nullopt;
        }
        replay.expect = std::move(*expectation);
    }
    return replay;
}

}  // namespace engine
