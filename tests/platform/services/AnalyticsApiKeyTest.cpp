/*
 * Checks which analytics key is read when the environment variable, the settings file, both or
 * neither supply one, by setting up each combination and comparing the result of Read.
 */
#include "platform/services/AnalyticsApiKey.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/level/PlayerDataTestSupport.h"
#include "platform/services/AnalyticsTestSupport.h"

namespace engine {
namespace {

TEST(AnalyticsApiKeyTest, TheEnvironmentGoesBeforeTheSettingsFileAndNeitherIsNeeded) {
    struct Case {
        std::optional<std::string> variable;
        std::optional<std::string> file;
        std::string key;
    };
    // White space around a key is cut, and a variable with nothing left counts as unset. Only the
    // file's first line matters, so "\nfile-key" gives an empty key.
    const Case cases[] = {
        {"env-key", "file-key", "env-key"},
        {"  env-key \n", std::nullopt, "env-key"},
        {"", "file-key", "file-key"},
        {" \t", "file-key\n", "file-key"},
        {std::nullopt, "\t file-key \r\nsecond line", "file-key"},
        {std::nullopt, "\nfile-key", ""},
        {std::nullopt, "", ""},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // Both helpers last for one row, and the variable's earlier value returns at its end.
        level_test::DataDirectory data;
        analytics_test::ScopedEnvironment variable(AnalyticsApiKey::EnvironmentVariable, c.variable);
        if (c.file) data.Write(AnalyticsApiKey::SettingsFileName, *c.file);
        EXPECT_EQ(AnalyticsApiKey::Read(), c.key)
            << "variable " << c.variable.value_or("(unset)") << ", file " << c.file.value_or("(none)");
    }
}

}  // namespace
}  // namespace engine
