/*
 * Checks the event service adapter through the journal it leaves: start-up, duplicates, pausing,
 * exception reports and the handling of the key. Tests bring an adapter up with Started, or from a
 * scene where loading matters, then act on the world or the log and compare the journal's new
 * lines. Cases that share a journal note its length first and look only past that point.
 */
#include "game/analytics/EventServiceAnalytic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/level/PlayerDataTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/device/LocationService.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsApiKey.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/AnalyticsTestSupport.h"
#include "support/TestAssets.h"

namespace {

using analytics_test::JournalCalls;
using InsideAnalitycs::EventServiceAnalytic;
using Calls = std::vector<std::string>;

class EventServiceAnalyticTest : public ::testing::Test {
protected:
    /// An adapter on an object of its own in the current world, one frame old (its session resumed).
    EventServiceAnalytic* Started(bool exceptionsReporting = true) {
        // The object is switched off while the adapter is added, so ExceptionsReporting is already
        // set when activation runs. The step afterwards gives the adapter its first frame, which
        // the tests rely on for the resumed session.
        engine::GameObject* object = engine::GameObject::Create("Events");
        object->SetActive(false);
        auto* adapter = object->AddComponent<EventServiceAnalytic>();
        adapter->ExceptionsReporting = exceptionsReporting;
        object->SetActive(true);
        engine::World::Current().Step();
        return adapter;
    }

    // Members are destroyed in reverse order, so the world goes first, while the log recorder, the
    // environment and both directories still stand.
    testing_support::TestAssets files;
    level_test::DataDirectory data;
    analytics_test::LogRecorder log;
    analytics_test::ScopedEnvironment noKey{engine::AnalyticsApiKey::EnvironmentVariable, std::nullopt};
    engine::World world;
};

TEST_F(EventServiceAnalyticTest, TheFirstAdapterBringsTheServiceUpAndPersists) {
    EventServiceAnalytic* adapter = Started();
    EXPECT_EQ(adapter->GetGameObject().GetScene(), world.PersistentScene());
    EXPECT_TRUE(engine::LocationService::IsRunning());
    EXPECT_EQ(JournalCalls(), (Calls{"events:activate", "events:resumeSession"}));
    const auto activation = analytics_test::JournalLines().front();
    EXPECT_EQ(activation["sessionTimeout"], 10);
    EXPECT_EQ(activation["logs"], true);
    EXPECT_EQ(activation["handleFirstActivationAsUpdate"], false);
    EXPECT_EQ(activation["statisticsSending"], true);
    EXPECT_EQ(activation["locationTracking"], true);
    EXPECT_EQ(activation["apiKeySet"], false) << "no key set: the service still comes up";

    adapter->InitAppEvent("Level_1_Completed");
    // The first two calls are the activation and the resumed session checked above, so only the
    // event is left.
    EXPECT_EQ(JournalCalls(2), Calls{"events:event:Level_1_Completed"});
}

TEST_F(EventServiceAnalyticTest, ALaterAdapterRemovesItsOwnObjectAndTheFirstKeepsReporting) {
    const std::string scene = R"({"objects": [{"name": "Events", "components": [
        {"type": "InsideAnalitycs::EventServiceAnalytic"}]}]})";
    files.Write("scenes/First.json", scene);
    files.Write("scenes/Second.json", scene);
    ASSERT_TRUE(world.LoadSceneNow("First", false));
    // Held through Ref because the second load and the removal may end objects; the checks below
    // read the Refs as booleans to see which adapter survived.
    engine::Ref<EventServiceAnalytic> first(
        engine::SceneManager::FindFirstObjectByType<EventServiceAnalytic>());
    world.Step();

    ASSERT_TRUE(world.LoadSceneNow("Second", false));
    ASSERT_EQ(engine::SceneManager::ActiveScene()->Roots().size(), 1u);
    engine::Ref<engine::GameObject> second(engine::SceneManager::ActiveScene()->Roots().front());
    // Until its removal takes effect the later one must not double anything.
    engine::Log::Exception("while both exist");
    world.Step();

    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    first->InitAppEvent("Level_1_Completed");
    // One activation and one resume for two adapters show that the second never started the
    // service again, and the single error that only one of them was listening to the log.
    EXPECT_EQ(JournalCalls(), (Calls{"events:activate", "events:resumeSession",
                                     "events:error:while both exist", "events:event:Level_1_Completed"}));
}

// A running adapter counts as not paused, so a first false changes nothing. For true, false,
// false, true the second false is a repeat and drops out, leaving pause, resume, pause.
TEST_F(EventServiceAnalyticTest, TheSessionFollowsOnlyChangesOfThePauseState) {
    struct Case {
        std::vector<bool> pauses;
        Calls session;
    };
    const Case cases[] = {
        {{true, true}, {"events:pauseSession"}},
        {{false}, {}},
        {{true, false, false, true}, {"events:pauseSession", "events:resumeSession", "events:pauseSession"}},
    };
    for (const Case& c : cases) {
        // Started works on World::Current(), so each case gets a world and an adapter of its own
        // and no pause state carries over from the case before.
        engine::World run;
        Started();
        const size_t before = JournalCalls().size();
        for (bool paused : c.pauses) run.SetApplicationPaused(paused);
        EXPECT_EQ(JournalCalls(before), c.session) << "after " << c.pauses.size() << " notifications";
    }
}

TEST_F(EventServiceAnalyticTest, EachExceptionLogMessageIsReportedAsOneError) {
    struct Case {
        bool exceptionsReporting;
        bool enabled;
        engine::LogLevel level;
        size_t errors;
    };
    // Just the first row expects a report. The others each change one thing from it: the log
    // level, the reporting flag, or whether the component is enabled.
    const Case cases[] = {
        {true, true, engine::LogLevel::Exception, 1},  {true, true, engine::LogLevel::Error, 0},
        {true, true, engine::LogLevel::Warning, 0},    {true, true, engine::LogLevel::Info, 0},
        {false, true, engine::LogLevel::Exception, 0}, {true, false, engine::LogLevel::Exception, 0},
    };
    for (const Case& c : cases) {
        engine::World run;
        EventServiceAnalytic* adapter = Started(c.exceptionsReporting);
        // Disabled only after Started, so this case covers an adapter that was already running and
        // must stop reporting.
        adapter->SetEnabled(c.enabled);
        const size_t before = JournalCalls().size();
        engine::Log::Write(c.level, "null reference in Level_2");
        const auto lines = analytics_test::JournalLines();
        // Asserted rather than expected, because the checks below read the last line and would be
        // looking at an unrelated one if no error had been added.
        ASSERT_EQ(lines.size(), before + c.errors) << static_cast<int>(c.level);
        if (c.errors == 0) continue;
        const auto& error = lines.back();
        EXPECT_EQ(error["kind"], "error");
        EXPECT_EQ(error["name"], "null reference in Level_2");
        EXPECT_EQ(error["description"], "null reference in Level_2");
        EXPECT_EQ(error["stackTrace"], "");
    }
}

// Runs once with the key in the environment variable and once with it in the settings file. Each
// time the adapter must hold the key, while neither the journal nor any log message may contain
// it.
TEST_F(EventServiceAnalyticTest, TheKeyComesFromTheSettingAndIsNeverWrittenOut) {
    const std::string marker = "SECRET-7f3a9c-KEY";
    for (bool fromEnvironment : {true, false}) {
        level_test::DataDirectory run;
        analytics_test::ScopedEnvironment variable(engine::AnalyticsApiKey::EnvironmentVariable,
                                                   fromEnvironment ? std::optional<std::string>(marker)
                                                                   : std::nullopt);
        // The file ends in a newline, yet ApiKey is compared with the bare marker, so reading the
        // setting has to drop the line end.
        if (!fromEnvironment) run.Write(engine::AnalyticsApiKey::SettingsFileName, marker + "\n");
        // Messages of the previous round are dropped, so the count further down belongs to this
        // round alone.
        log.messages.clear();
        {
            // The inner scope ends this world before the checks, so anything logged while it shuts
            // down is searched for the key too.
            engine::World keyed;
            EventServiceAnalytic* adapter = Started();
            EXPECT_EQ(adapter->ApiKey, marker);
            adapter->InitAppEvent("Level_1_Completed");
            keyed.SetApplicationPaused(true);
            keyed.SetApplicationPaused(false);
            engine::Log::Exception("failure");
        }
        EXPECT_EQ(analytics_test::JournalLines().front()["apiKeySet"], true);
        const auto journal = engine::FileSystem::ReadAll(engine::AnalyticsJournal::Path());
        ASSERT_TRUE(journal);
        EXPECT_EQ(journal->find(marker), std::string::npos) << *journal;
        // Guards the loop below, which would pass without checking anything if no messages had
        // been recorded.
        EXPECT_GE(log.messages.size(), 5u) << "the service's own logging is on";
        for (const auto& message : log.messages)
            EXPECT_EQ(message.text.find(marker), std::string::npos) << message.text;
    }
}

}  // namespace
