/*
 * Checks that SocialSdk::Init calls back exactly once before it returns, with IsInitialized
 * already true by then, and that the call leaves a single initialize entry in the journal.
 */
#include "platform/services/SocialSdk.h"

#include <gtest/gtest.h>

#include "game/level/PlayerDataTestSupport.h"
#include "platform/services/AnalyticsTestSupport.h"

namespace engine {
namespace {

TEST(SocialSdkTest, InitializationCompletesInsideTheCallAndSucceeds) {
    level_test::DataDirectory data;
    int completions = 0;
    SocialSdk::Init([&] {
        EXPECT_TRUE(SocialSdk::IsInitialized());
        ++completions;
    });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(analytics_test::JournalCalls(), std::vector<std::string>{"social:initialize"});
}

}  // namespace
}  // namespace engine
