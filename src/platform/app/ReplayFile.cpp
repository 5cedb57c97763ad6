/*
 * Turns the JSON text of a replay into a ReplayFile, or into nothing with `error` filled in. Load
 * reads the file and hands its text to Parse, which builds the JSON document and passes it to
 * FromDocument, where each top-level key is checked and then taken. The first problem ends the
 * work, so a caller never gets a half-filled replay.
 */
#include "platform/app/ReplayFile.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.h"
#include "platform/core/JsonText.h"

namespace engine {

std::optional<ReplayFile> ReplayFile::Load(const std::filesystem::path& file, std::string& error) {
    bool tooLarge = false;
    const auto text = FileSystem::ReadAll(file, ScriptedInput::MaxFileBytes, &tooLarge);
    // The flag is tested as well as the text, so a file over the limit is refused whatever ReadAll
    // returned for it.
    if (!text || tooLarge) {
        error = file.string() + (tooLarge ? ": larger than any replay file" : ": can't read the replay file");
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, const std::string& source,
                                            std::string& error) {
    using nlohmann::json;
    json document;
    std::string why;
    if (!JsonText::Parse(text, document, why)) {
        error = source + ": " + why;
        return std::nullopt;
    }
    // Every value is checked before it is taken, but a reader of outside data must not end the
    // program on a JSON error it did not foresee: any left is the file's fault, said as such.
    try {
        return FromDocument(document, source, error);
    } catch (const json::exception& e) {
        error = source + ": " + e.what();
        return std::nullopt;
    }
}

std::optional<ReplayFile> ReplayFile::FromDocument(const nlohmann::json& document, const std::string& source,
                                                   std::string& error) {
    using nlohmann::json;
    if (!document.is_object() || !document.contains("events")) {
        error = source + ": expected {\"events\": [...]}, optionally with \"level\", \"frames\", \"screen\" "
                         "and \"expect\"";
        return std::nullopt;
    }
    // Unknown keys are refused rather than skipped: a misspelt "frame" would otherwise leave the
    // default length in force without a word.
    for (const auto& item : document.items()) {
        if (item.key() != "events" && item.key() != "frames" && item.key() != "screen" &&
            item.key() != "expect" && item.key() != "level") {
            error = source + ": unknown key '" + item.key() + "' at the top level";
            return std::nullopt;
        }
    }
    auto script = ScriptedInput::FromEvents(document["events"], source, error);
    if (!script) return std::nullopt;

    ReplayFile replay;
    replay.script = std::move(*script);
    // The extra 1 counts the last event's own frame, as frames are numbered from 0: a last event
    // at frame 30 gives 30 + 1 + 120 = 151. A "frames" key below replaces this.
    replay.frames = replay.script.LastFrame() + 1 + SettleFrames;
    if (const auto frames = document.find("frames"); frames != document.end()) {
        // The range is checked as long long, before the cast to int: 3000000000 is refused here
        // instead of being cut to another number. 400.0 is refused too, being a float to the JSON
        // library.
        if (!frames->is_number_integer() || frames->get<long long>() < 1 ||
            frames->get<long long>() > std::numeric_limits<int>::max()) {
            error = source + ": 'frames' must be a whole number of at least 1";
            return std::nullopt;
        }
        replay.frames = static_cast<int>(frames->get<long long>());
    }
    if (const auto level = document.find("level"); level != document.end()) {
        // An empty name is refused because an empty `level` already means the usual start.
        if (!level->is_string() || level->get_ref<const std::string&>().empty()) {
            error = source + ": 'level' must be a level's name";
            return std::nullopt;
        }
        replay.level = level->get<std::string>();
    }
    if (const auto screen = document.find("screen"); screen != document.end()) {
        const auto side = [](const nlohmann::json& value) {
            return value.is_number_integer() && value.get<long long>() >= 1 && value.get<long long>() <= 8192;
        };
        // The order matters: the size must be known to be 2 before either element is read, since
        // indexing a const JSON array past its end is undefined.
        if (!screen->is_array() || screen->size() != 2 || !side((*screen)[0]) || !side((*screen)[1])) {
            error = source + ": 'screen' must be [width, height], each a whole number from 1 to 8192";
            return std::nullopt;
        }
        replay.screen = glm::ivec2((*screen)[0].get<int>(), (*screen)[1].get<int>());
    }
    if (const auto expect = document.find("expect"); expect != document.end()) {
        std::string problem;
        auto expectation = ReplayExpectation::FromJson(*expect, problem);
        if (!expectation) {
            // FromJson is not given the source, so its name is put in front here.
            error = source + ": " + problem;
            return std::nullopt;
        }
        replay.expect = std::move(*expectation);
    }
    return replay;
}

}  // namespace engine
