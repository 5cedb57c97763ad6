#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Reading JSON from files we did not write ourselves (scenes, prefabs, assets, replays, player
/// files) so that nothing in them can crash or hang the game: every kind of JSON error becomes a
/// message (a number too big for a double as much as a syntax error), nesting deeper than any real
/// file is refused before it is parsed (the builders walk documents recursively), and files larger
/// than the caller allows are refused without being read whole.
class JsonText {
public:
    /// Deeper nesting than this is refused: the deepest shipped file nests about 20 levels.
    static constexpr int MaxDepth = 256;
    /// Scene, prefab and asset files larger than this are refused: the largest shipped one is 50 KB.
    static constexpr std::size_t MaxAssetBytes = 16u << 20;

    /// Parses `text` into `out`; false with `why` saying what is wrong and where (byte offset),
    /// never repeating the text itself.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& why);
    /// Reads the regular file `path` (never a FIFO or a device) of at most `maxBytes` and parses it;
    /// false with `error` naming the file.
    static bool ReadFile(const std::filesystem::path& path, std::size_t maxBytes, nlohmann::json& out,
                         std::string& error);
    /// The deepest nesting of arrays and objects in `text`, counted without parsing; stops counting
    /// once past `limit` (strings are skipped, so brackets inside them do not count).
    static int Depth(std::string_view text, int limit);
};

}  // namespace engine
