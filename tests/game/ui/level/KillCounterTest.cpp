/*
 * Checks that a label counts a level's living enemies and a gauge fills by the share that is dead.
 * The scene is built as JSON in code, written to the test assets and loaded; Load then announces
 * the level through the generator and shows the panel last. From there the tests damage enemies
 * through Body and read the label's text and the image's fill. Lookups go by object name, so the
 * names in Scene and in the helpers have to match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/humanoids/Body.h"
#include "game/level/GenerateEnvironment.h"
#include "game/level/LevelPrefab.h"
#include "game/ui/ScreenFlowScene.h"
#include "game/ui/level/KillCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using screen_flow_test::Component;
using screen_flow_test::json;
using screen_flow_test::Object;
using screen_flow_test::Ref;

/// A level whose enemies have the given healths, and the counter with its gauge on a hidden panel
/// that the test shows once the level is generated, as the drawing screen is shown after it.
std::string Scene(const std::vector<float>& enemies, bool gaugeFirst) {
    json objects = json::array();
    objects.push_back(Object("generator", {Component("GenerateEnvironment", json::object(), false)}));
    objects.push_back(Object("levels", {Component("LevelContainer", {{"_generator", Ref("generator")}})}));
    json npc = json::array(),
         level = Object("level", {Component("LevelPrefab", {{"_container", Ref("level")}})});
    for (size_t i = 0; i < enemies.size(); ++i) {
        const std::string id = "enemy" + std::to_string(i);
        npc.push_back(Ref(id));
        level["children"].push_back(screen_flow_test::Humanoid(id, false, enemies[i]));
    }
    // Added after the loop, because the braces copy `npc` as it stands at this point.
    level["components"].push_back(Component("NPCContainer", {{"_npc", npc}}));
    objects.push_back(level);
    json counter =
        Object("counter", {Component("Text"), Component("KillCounter", {{"_counter", Ref("counter")}})});
    // The preset fill of 0.5 is neither empty nor full, so a gauge expected at 0 or 1 must have
    // been written by the indicator.
    json gauge = Object(
        "gauge", {Component("Image", {{"_fillMethod", 1}, {"_fillAmount", 0.5}}),
                  Component("KillIndicator", {{"_counter", Ref("counter")}, {"_indicator", Ref("gauge")}})});
    // The order of the children decides which of the two parts starts first.
    json hud = Object("hud", json::array(),
                      gaugeFirst ? json::array({gauge, counter}) : json::array({counter, gauge}));
    hud["active"] = false;
    objects.push_back(Object("canvas", {Component("Canvas")}, json::array({hud})));
    return json{{"objects", objects}}.dump();
}

struct KillCounterTest : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    void Load(const std::vector<float>& enemies, bool gaugeFirst = false) {
        assets.Write("scenes/Kills.json", Scene(enemies, gaugeFirst));
        std::string error;
        // Goes through the current world and not the `world` member, since one test makes a world
        // of its own for each pass.
        ASSERT_TRUE(engine::World::Current().LoadSceneNow("Kills", false, &error)) << error;
        engine::World::Current().Step();
        testing_support::On<GenerateEnvironment>("generator")
            ->GenerateLevel.Raise(testing_support::On<LevelPrefab>("level"));
        testing_support::Named("hud")->SetActive(true);
    }

    static std::string Label() { return testing_support::On<engine::Text>("counter")->GetText(); }
    static float Gauge() { return testing_support::On<engine::Image>("gauge")->FillAmount(); }
    static Body& Enemy(int i) { return *testing_support::On<Body>("enemy" + std::to_string(i)); }
};

TEST_F(KillCounterTest, EachKillTakesOneOffTheLabelAndFillsTheGaugeByItsShare) {
    Load({1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(Label(), "4");
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);

    Enemy(2).ApplyDamage(0.4f);  // hurt, still standing
    EXPECT_EQ(Label(), "4");
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);

    struct Kill {
        int enemy;
        float damage;
        const char* label;
        float gauge;
    };
    // Enemy 2 has 0.6 health left from the hit above, so 0.6 is just enough to kill it. The 5.0 is
    // far more than enemy 0 has and still counts as one kill. Each of the four deaths adds 1/4 to
    // the gauge.
    for (const Kill& kill : {Kill{2, 0.6f, "3", 0.25f}, Kill{0, 5.0f, "2", 0.5f}, Kill{3, 1.0f, "1", 0.75f},
                             Kill{1, 1.0f, "0", 1.0f}}) {
        Enemy(kill.enemy).ApplyDamage(kill.damage);
        engine::World::Current().Step();
        EXPECT_EQ(Label(), kill.label) << "after enemy " << kill.enemy;
        EXPECT_FLOAT_EQ(Gauge(), kill.gauge) << "after enemy " << kill.enemy;
    }
}

TEST_F(KillCounterTest, ABodyHitAgainAfterDeathIsNotCountedTwice) {
    Load({1.0f, 1.0f});
    Enemy(0).ApplyDamage(1.0f);
    ASSERT_EQ(Label(), "1");
    // Any recount would overwrite this marker, so finding it unchanged shows that the counter did
    // not react.
    testing_support::On<engine::Text>("counter")->SetText("marked");
    Enemy(0).ApplyDamage(1.0f);                                 // the falling body is struck again
    Enemy(0).GetComponent<HealthContainer>()->SetHealth(0.5f);  // even brought back, it is no longer watched
    EXPECT_EQ(Label(), "marked") << "the dead enemy's health no longer reaches the counter";
    // Enemy 0 is back at 0.5 health, so a fresh count finds one enemy alive; taking one off the
    // earlier 1 would give 0 instead.
    Enemy(1).ApplyDamage(2.0f);
    EXPECT_EQ(Label(), "1") << "each death recounts from scratch";
}

TEST_F(KillCounterTest, TwoDeathsInOneFrameAreBothCounted) {
    Load({1.0f, 1.0f, 1.0f});
    // No frame is stepped between the two hits or before the checks, so the label and gauge have
    // to follow within the calls themselves.
    Enemy(0).ApplyDamage(1.0f);
    Enemy(1).ApplyDamage(1.0f);
    EXPECT_EQ(Label(), "1");
    EXPECT_FLOAT_EQ(Gauge(), 2.0f / 3.0f);
}

TEST_F(KillCounterTest, EnemiesDeadBeforeTheCounterShowsAreCountedDeadWhicheverPartStartsFirst) {
    for (bool gaugeFirst : {false, true}) {
        SCOPED_TRACE(gaugeFirst ? "gauge first" : "counter first");
        engine::World own;
        // Health of 0 and below both count as dead: two of four are left, and the gauge stands at
        // 2/4. The kill that follows makes it 3/4.
        Load({0.0f, 1.0f, -2.0f, 1.0f}, gaugeFirst);
        EXPECT_EQ(Label(), "2");
        EXPECT_FLOAT_EQ(Gauge(), 0.5f);
        Enemy(3).ApplyDamage(1.0f);
        EXPECT_EQ(Label(), "1");
        EXPECT_FLOAT_EQ(Gauge(), 0.75f);
    }
}

TEST_F(KillCounterTest, ALevelWithoutEnemiesShowsNoneLeftAndAFullGauge) {
    // With no enemies the dead share would be 0/0; the gauge is expected to read full.
    Load({});
    EXPECT_EQ(Label(), "0");
    EXPECT_FLOAT_EQ(Gauge(), 1.0f);
}

}  // namespace
