#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/DeadEnemyStaysDown.h"
#include "game/autoplay/DeadHeroNeverRuns.h"
#include "game/autoplay/HeroInsideLevel.h"
#include "game/autoplay/InkWithinLevel.h"
#include "game/autoplay/InvariantWatch.h"
#include "game/autoplay/PlayerCanActAgain.h"
#include "game/autoplay/WinFollowsLastDeath.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

using engine::PointerEvent;

// A level 17 units square with its floor's top at y 0, the hero alive on it with 10 ink of 10.
PlayFacts Standing() {
    PlayFacts facts;
    facts.seconds = 1.0f / 60.0f;
    facts.hero = true;
    facts.heroAlive = true;
    facts.heroPosition = {0.0f, 0.0f, -6.0f};
    facts.ink = 10.0f;
    facts.inkMaximum = 10.0f;
    facts.level = "Level_1";
    facts.floors = {engine::Bounds{{-8.5f, -0.5f, -8.5f}, {8.5f, 0.0f, 8.5f}}};
    facts.extent = engine::Bounds{{-9.0f, -0.5f, -9.0f}, {9.0f, 1.2f, 9.0f}};
    facts.playerCanAct = true;
    facts.screensUp = "DrawingScreen";
    return facts;
}

struct InkCase {
    float ink;
    float lastSegment;
    bool holds;
};

TEST(InvariantTest, InkStaysBetweenTheLastSegmentsOverspendAndTheLevelsInk) {
    // The debt of the emptying segment lasts through the run, after the path is gone.
    InkWithinLevel rule;
    PlayFacts facts = Standing();
    facts.ink = -0.4f;
    facts.lastSegment = 0.5f;
    EXPECT_FALSE(rule.Check(facts));
    facts.lastSegment = 0.0f;
    EXPECT_FALSE(rule.Check(facts));
    facts.ink = 0.1f;
    EXPECT_FALSE(rule.Check(facts));
    facts.ink = -0.2f;  // paid off: a new debt needs a new segment
    EXPECT_TRUE(rule.Check(facts));

    const InkCase cases[] = {
        {10.0f, 0.0f, true},
        {0.0f, 0.0f, true},
        {-0.4f, 0.5f, true},  // the emptying point is paid in
                              // full
        {-0.6f, 0.5f, false},
        {-0.1f, 0.0f, false},
        {10.5f, 0.0f, false},
        {NAN, 0.0f, false},
    };
    for (const InkCase& c : cases) {
        PlayFacts facts = Standing();
        facts.ink = c.ink;
        facts.lastSegment = c.lastSegment;
        EXPECT_EQ(!InkWithinLevel().Check(facts), c.holds)
            << c.ink << " after a segment of " << c.lastSegment;
    }
}

struct PlaceCase {
    glm::vec3 hero;
    bool alive;
    bool holds;
};

TEST(InvariantTest, ALivingHeroStaysOnTheLevel) {
    const PlaceCase cases[] = {
        {{0, 0, -6}, true, true},       {{8.9f, 0, 0}, true, true},    // against the wall, past the floor
        {{0, -0.4f, 0}, true, true},    {{0, -0.6f, 0}, true, false},  // sunk into the floor
        {{12, 0, 0}, true, false},      {{0, -3, 30}, true, false},
        {{0, -3, 0}, false, true},       // a ragdoll may fall where it likes
        {{7.8f, -0.8f, 0}, true, true},  // at the foot of a higher slab's edge
    };
    for (const PlaceCase& c : cases) {
        PlayFacts facts = Standing();
        facts.heroPosition = c.hero;
        facts.heroAlive = c.alive;
        EXPECT_EQ(!HeroInsideLevel().Check(facts), c.holds)
            << c.hero.x << ", " << c.hero.y << ", " << c.hero.z;
    }
}

TEST(InvariantTest, ADeadHeroNeverRuns) {
    PlayFacts facts = Standing();
    facts.heroRunning = true;
    EXPECT_FALSE(DeadHeroNeverRuns().Check(facts));
    facts.heroAlive = false;
    EXPECT_EQ(DeadHeroNeverRuns().Check(facts), "the hero has no health left and runs a path");
    facts.heroRunning = false;
    EXPECT_FALSE(DeadHeroNeverRuns().Check(facts));
}

// One frame for PlayerCanActAgain: what the frame's pointers did and what was on screen after it.
struct Step {
    int frames;  // how many such frames in a row
    std::vector<PointerEvent> pointers;
    bool canAct;
    bool running;
};

std::optional<std::string> Play(const std::vector<Step>& steps, long& at) {
    PlayerCanActAgain rule;
    PlayFacts facts = Standing();
    at = 0;
    for (const Step& step : steps) {
        for (int i = 0; i < step.frames; ++i, ++at) {
            facts.frame = at;
            facts.pointers =
                i == 0 ? std::span<const PointerEvent>(step.pointers) : std::span<const PointerEvent>();
            facts.playerCanAct = step.canAct;
            facts.heroRunning = step.running;
            facts.screensUp = step.canAct ? "DrawingScreen" : "PathFollowScreen";
            if (auto broken = rule.Check(facts)) return broken;
        }
    }
    return std::nullopt;
}

TEST(InvariantTest, AfterAReleaseThePlayerCanActWithinTwoSecondsOfTheRunsEnd) {
    const PointerEvent down{0, PointerEvent::Down, {640, 160}};
    const PointerEvent up{0, PointerEvent::Up, {640, 400}};
    long at = 0;
    // A run of five seconds, then the drawing screen back within the grace.
    EXPECT_FALSE(Play({{1, {down}, true, false},
                       {1, {up}, false, false},
                       {300, {}, false, true},
                       {110, {}, false, false},
                       {10, {}, true, false}},
                      at));
    // A release that starts nothing and leaves the running screen up for good.
    const auto stuck = Play({{1, {down}, true, false}, {1, {up}, false, false}, {400, {}, false, false}}, at);
    ASSERT_TRUE(stuck);
    EXPECT_EQ(at, 121);  // from the frame of the release on, just over two seconds
    EXPECT_EQ(*stuck,
              "nothing takes a touch 2.0 s after the release at frame 1 (and after any run it started): "
              "PathFollowScreen up");
    // The same after a run: the grace counts from the run's end.
    EXPECT_TRUE(Play(
        {{1, {down}, true, false}, {1, {up}, false, true}, {100, {}, false, true}, {200, {}, false, false}},
        at));
    EXPECT_EQ(at, 102 + 120);
    // A finger still held is still acting.
    const PointerEvent second{1, PointerEvent::Down, {100, 100}};
    EXPECT_FALSE(
        Play({{1, {down, second}, true, false}, {1, {up}, false, false}, {300, {}, false, false}}, at));
}

TEST(InvariantTest, TheWatchNamesTheFirstBrokenRuleAndAnErrorInTheLog) {
    engine::World world;
    InvariantWatch watch;
    EXPECT_FALSE(watch.Frame(0));  // an empty world: nothing to break
    engine::Log::SetEcho(false);
    engine::Log::Error("the sky fell");
    engine::Log::SetEcho(true);
    const auto broken = watch.Frame(1);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->Line(), "invariant no-error-logged broken at frame 1: the log says \"the sky fell\"");
}

}  // namespace

TEST(InvariantTest, ADeadEnemyStaysDownWithItsMachineStopped) {
    DeadEnemyStaysDown rule;
    PlayFacts facts = Standing();
    facts.level = "Level_2";
    facts.enemies = {{1.0f, true}, {1.0f, true}};
    EXPECT_FALSE(rule.Check(facts));
    facts.enemies[1] = {0.0f, true};  // the frame it dies, before its machine stops
    EXPECT_FALSE(rule.Check(facts));
    facts.enemies[1] = {-0.5f, false};  // a second blow on the body
    EXPECT_FALSE(rule.Check(facts));
    facts.enemies[1] = {-0.5f, true};
    EXPECT_EQ(rule.Check(facts), "enemy 2 of the level is dead and its machine still runs");
    facts.enemies[1] = {0.5f, false};
    EXPECT_EQ(rule.Check(facts), "enemy 2 of the level was dead and has health again");
    facts.level = "Level_3";  // a new level brings new enemies
    EXPECT_FALSE(rule.Check(facts));
}

TEST(InvariantTest, TheWinScreenFollowsTheLastEnemysDeathWithinTwoSeconds) {
    WinFollowsLastDeath rule;
    PlayFacts facts = Standing();
    facts.seconds = 0.5f;
    facts.enemies = {{0.0f, false}, {1.0f, true}};
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(rule.Check(facts)) << "one still stands";
    facts.enemies[1].health = 0.0f;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(rule.Check(facts)) << "within the grace";
    facts.winScreenUp = true;
    EXPECT_FALSE(rule.Check(facts));
    facts.winScreenUp = false;
    facts.heroAlive = false;  // died with the last enemy: the defeat may come first
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(rule.Check(facts));
    facts.heroAlive = true;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(rule.Check(facts));
    EXPECT_EQ(rule.Check(facts),
              "every enemy is down and the hero stands, but no win screen came up within 2 s");
}
