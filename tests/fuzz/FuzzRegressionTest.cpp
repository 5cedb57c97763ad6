#include "FuzzEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/FileSystem.h"

namespace {

// Every file under tests/fuzz/<target>/ is an input that once crashed, hung or misled a reader (a
// fuzz find, or a fault found by hand the way a fuzzer would): each must now go through its
// reader's fuzz entry and come back. A crash here is the fault come back.
TEST(FuzzRegressionTest, EveryFileOnceFoundGoesThroughItsReader) {
    const std::filesystem::path root = "tests/fuzz";
    int files = 0;
    for (const std::string& target : FuzzEntries::Targets()) {
        const std::filesystem::path dir = root / target;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const auto input = engine::FileSystem::ReadAll(entry.path());
            ASSERT_TRUE(input) << entry.path();
            SCOPED_TRACE(entry.path().string());
            EXPECT_TRUE(FuzzEntries::Run(target, *input));
            ++files;
        }
    }
    FuzzEntries::Reset();
    EXPECT_GE(files, 1) << "no regression files found under " << std::filesystem::absolute(root);
}

}  // namespace
