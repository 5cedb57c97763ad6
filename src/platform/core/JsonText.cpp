/*
 * Turns JSON text or files into a document and reports failure as a false result with a message.
 * ReadFile caps the size and hands the bytes to Parse, which has Depth measure the nesting before
 * the parser sees the text and then translates the parser's exceptions. ReadFile puts the path in
 * front of whatever Parse reports.
 */
#include "platform/core/JsonText.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.h"

namespace engine {

int JsonText::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // Depth grows one level at a time, so with a limit of 256 the scan stops at 257.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored; matching the brackets is left to the
            // parser.
            --depth;
        }
    }
    return deepest;
}

bool JsonText::Parse(std::string_view text, nlohmann::json& out, std::string& why) {
    if (Depth(text, MaxDepth) > MaxDepth) {
        why = "nested more than " + std::to_string(MaxDepth) + " levels deep";
        return false;
    }
    try {
        // When the parser throws, the assignment never happens and out keeps its old value.
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        why = "not valid JSON at byte " + std::to_string(e.byte);
        return false;
    } catch (const nlohmann::json::out_of_range& e) {
        // The one the parser throws is a number too big for a double: "... parsing '1e400'". It
        // carries no position, so the number's first appearance in the text gives it.
        const std::string what = e.what();
        // With no quote in the message both searches give npos, and with a single one both give
        // the same position, so open < close fails and number stays empty.
        const size_t open = what.find('\''), close = what.rfind('\'');
        const std::string number = open < close ? what.substr(open + 1, close - open - 1) : std::string();
        why = "a number out of range";
        if (!number.empty()) {
            why += " (" + number + ")";
            // find counts from 0 and the message from 1: a number at the very start is reported at
            // byte 1.
            if (const size_t at = text.find(number); at != std::string_view::npos)
                why += " at byte " + std::to_string(at + 1);
        }
        return false;
    } catch (const nlohmann::json::exception& e) {
        why = std::string("not valid JSON (") + e.what() + ")";
        return false;
    }
    return true;
}

bool JsonText::ReadFile(const std::filesystem::path& path, std::size_t maxBytes, nlohmann::json& out,
                        std::string& error) {
    bool truncated = false;
    const std::optional<std::string> text = FileSystem::ReadAll(path, maxBytes, &truncated);
    if (!text) {
        error = path.string() + ": can't open the file";
        return false;
    }
    if (truncated) {
        // The shift turns bytes into whole MB, rounding down: 16777216 gives 16.
        error = path.string() + ": larger than " + std::to_string(maxBytes >> 20) +
                " MB, more than any such file";
        return false;
    }
    std::string why;
    if (!Parse(*text, out, why)) {
        error = path.string() + ": " + why;
        return false;
    }
    return true;
}

}  // namespace engine
