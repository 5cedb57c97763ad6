/*
 * Reads the analytics journal back for tests, as parsed lines or as short "service:kind:name"
 * strings made from them, and records log messages through a callback.
 */
#include "platform/services/AnalyticsTestSupport.h"

namespace analytics_test {

std::vector<nlohmann::ordered_json> JournalLines() {
    std::vector<nlohmann::ordered_json> lines;
    const auto bytes = engine::FileSystem::ReadAll(engine::AnalyticsJournal::Path());
    // A journal that does not exist yet has no lines, which is not a failure.
    if (!bytes) return lines;
    EXPECT_TRUE(bytes->empty() || bytes->back() == '\n') << "the last line is cut off";
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // Without a final line break end is npos, so the rest is dropped and the loop ends.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // The false turns exceptions off: bad text yields a discarded value, which fails the check
        // but is still added.
        auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not a JSON line: " << line;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

std::vector<std::string> JournalCalls(size_t first) {
    std::vector<std::string> calls;
    const auto lines = JournalLines();
    for (size_t i = first; i < lines.size(); ++i) {
        const auto& line = lines[i];
        std::string call = line.value("service", "?") + ":" + line.value("kind", "?");
        if (line.contains("name")) call += ":" + line["name"].get<std::string>();
        calls.push_back(std::move(call));
    }
    return calls;
}

LogRecorder::LogRecorder() {
    engine::Log::SetEcho(false);
    _id = engine::Log::AddCallback([this](engine::LogLevel level, std::string_view message) {
        messages.push_back({level, std::string(message)});
    });
}

}  // namespace analytics_test
