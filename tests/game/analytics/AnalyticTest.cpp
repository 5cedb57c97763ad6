/*
 * Runs the shipped start-up scene through its hand-over to the main scene, then sends one event
 * through the surviving relay. The journal is the evidence: the calls written at start-up are
 * counted first, and what follows them must be the event's calls alone.
 */
#include "game/analytics/Analytic.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/level/PlayerDataTestSupport.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsApiKey.h"
#include "platform/services/AnalyticsTestSupport.h"

namespace {

using analytics_test::JournalCalls;

// The game's own start-up scene: the relay comes up with it, outlives the hand-over to the main
// scene, and a completed level reaches each service once, in order.
TEST(AnalyticTest, TheStartupRelaySendsACompletedLevelOnceToEachServiceInOrder) {
    level_test::DataDirectory data;
    analytics_test::LogRecorder log;
    analytics_test::ScopedEnvironment noKey(engine::AnalyticsApiKey::EnvironmentVariable, std::nullopt);
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("Startup", false));
    // The limit of ten frames turns a hand-over that never happens into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 10 && engine::SceneManager::ActiveSceneName() != "Main"; ++frame)
        world.Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Main");

    InsideAnalitycs::Analytic* analytic = InsideAnalitycs::Analytic::Instance();
    ASSERT_NE(analytic, nullptr);
    EXPECT_EQ(analytic->GetGameObject().GetScene(), world.PersistentScene());
    const auto startup = JournalCalls();
    // A set, because start-up calls are checked for presence only, not for order or number.
    const std::set<std::string> started(startup.begin(), startup.end());
    for (const char* call :
         {"events:activate", "events:resumeSession", "social:activateApp", "progression:initialize"})
        EXPECT_TRUE(started.count(call)) << call << " missing at start-up";

    analytic->InitAppEvent("Level_1_Completed");
    // Skips the start-up calls, so a repeated or reordered delivery fails the comparison.
    EXPECT_EQ(JournalCalls(startup.size()),
              (std::vector<std::string>{"events:event:Level_1_Completed", "social:appEvent:Level_1_Completed",
                                        "progression:progression:Level_1_Completed"}));
    EXPECT_EQ(analytics_test::JournalLines().back()["status"], "complete");
}

}  // namespace
