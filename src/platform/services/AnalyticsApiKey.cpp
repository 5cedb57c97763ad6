/*
 * Looks a key up in the environment and then in a file, passing both through one trim that turns
 * blank text into an empty string.
 */
#include "platform/services/AnalyticsApiKey.h"

#include <cstdlib>
#include <string_view>

#include "platform/core/FileSystem.h"

namespace engine {

namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

}  // namespace

std::string AnalyticsApiKey::Read() {
    if (const char* variable = std::getenv(EnvironmentVariable)) {
        if (std::string key = Trimmed(variable); !key.empty()) return key;
    }
    const auto file = FileSystem::ReadAll(FileSystem::Join(FileSystem::DataDirectory(), SettingsFileName));
    if (!file) return {};
    const std::string_view text = *file;
    // Without a newline find gives npos and substr takes the whole text; Trimmed also drops the
    // '\r' of a "\r\n" line end.
    return Trimmed(text.substr(0, text.find('\n')));
}

}  // namespace engine
