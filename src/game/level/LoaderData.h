#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Base of the readers of the player's files. A reader never writes: a missing file stays missing
/// until the next save.
class LoaderData {
public:
    virtual ~LoaderData() = default;

protected:
    explicit LoaderData(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// Warnings about the lines of one file stop after this many; one more then gives the count.
    static constexpr size_t WarnedLinesPerFile = 3;
    /// Far more lines than a progress file of any build holds (one per level or hero).
    static constexpr size_t MaxRecords = 4096;
    /// The most bytes read of a player file: room for MaxRecords long records.
    static constexpr size_t MaxFileBytes = 1u << 20;

    /// The file's first `maxBytes` bytes; nothing when it cannot be read, with a warning if it exists
    /// all the same. `truncated` tells whether the file holds more than that.
    std::optional<std::string> ReadText(size_t maxBytes, bool& truncated) const;
    /// Tells that the file (or its line `line`, counted from 1, when given) holds no usable record.
    void WarnDamaged(const std::string& why, std::optional<size_t> line = std::nullopt) const;
    /// Tells how many more damaged lines there were than were warned about one by one.
    void WarnMoreDamaged(size_t count) const;
    /// Tells that only the first `lines` lines of an oversized file were read.
    void WarnTooLarge(size_t lines) const;

    /// One entry per line of the file (split at every line feed; a line feed at the very end ends
    /// the last line rather than starting an empty one), in file order: the record the line holds,
    /// or nothing for a line that holds none. A damaged line still takes its place, so every later
    /// line keeps the position it was written at. Empty when the file cannot be read. A file larger
    /// than any real one is read only as far as MaxRecords lines in MaxFileBytes.
    template <class Record>
    std::vector<std::optional<Record>> ReadRecords() const {
        std::vector<std::optional<Record>> records;
        bool truncated = false;
        const std::optional<std::string> text = ReadText(MaxFileBytes, truncated);
        if (!text) return records;
        std::string_view rest = *text;
        size_t damaged = 0;
        for (size_t line = 1;; ++line) {
            const size_t end = rest.find('\n');
            // The piece after the last line feed of a cut-off file is part of a line not read.
            if (end == std::string_view::npos && truncated) break;
            if (records.size() == MaxRecords) {
                truncated = true;
                break;
            }
            std::string why;
            records.push_back(Record::FromJson(rest.substr(0, end), why));
            if (!records.back() && ++damaged <= WarnedLinesPerFile) WarnDamaged(why, line);
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
            if (rest.empty()) break;  // the file ends with its last line's line feed
        }
        if (damaged > WarnedLinesPerFile) WarnMoreDamaged(damaged - WarnedLinesPerFile);
        if (truncated) WarnTooLarge(records.size());
        return records;
    }

private:
    std::filesystem::path _path;
};
