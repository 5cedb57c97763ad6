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

    /// The file's bytes; nothing when it cannot be read, with a warning if it exists all the same.
    std::optional<std::string> ReadText() const;
    /// Tells that the file (or its line `line`, counted from 1, when given) holds no usable record.
    void WarnDamaged(const std::string& why, std::optional<size_t> line = std::nullopt) const;

    /// One entry per line of the file (split at every line feed), in file order: the record the line
    /// holds, or nothing for a line that holds none. A damaged line still takes its place, so every
    /// later line keeps the position it was written at. Empty when the file cannot be read.
    template <class Record>
    std::vector<std::optional<Record>> ReadRecords() const {
        std::vector<std::optional<Record>> records;
        const std::optional<std::string> text = ReadText();
        if (!text) return records;
        std::string_view rest = *text;
        for (size_t line = 1;; ++line) {
            const size_t end = rest.find('\n');
            std::string why;
            records.push_back(Record::FromJson(rest.substr(0, end), why));
            if (!records.back()) WarnDamaged(why, line);
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        return records;
    }

private:
    std::filesystem::path _path;
};
