#include <gtest/gtest.h>

#include "game/hero/InkIndicator.h"
#include "game/path/DrawingScene.h"

namespace drawing_test {
namespace {

/// The drawing window opened over a hero with the level's full ink (10), in a world slowed for
/// drawing (Primary 0.1); frames of one physics step of 0.02 s. Recovery then adds
/// 10 × 0.02 × 0.1 = 0.02 ink per step.
struct InkIndicatorTest : DrawingFixture {
    void SetUp() override {
        DrawingFixture::SetUp();
        Load(Hero({0, 0, 0}, 10.0f), true);
        PhysicalEnvironment::SetPrimaryFlow({0.1f, 0.002f});
        Open();
        world.Frame(0.02f);
    }

    static float Filling() { return Window().InkIndicator()->Filling(); }
    /// A path from the origin along x: `lengths` are the segments after the first point.
    static void Draw(std::initializer_list<float> lengths) {
        float x = 0.0f;
        Path().AddPoint({x, 0, 0});
        for (float length : lengths) Path().AddPoint({x += length, 0, 0});
    }
};

TEST_F(InkIndicatorTest, EachSegmentCostsItsLengthAndTheSlowedWorldRefillsSlowly) {
    ASSERT_FLOAT_EQ(Ink().Ink(), 10.0f);
    ASSERT_FLOAT_EQ(Filling(), 1.0f);

    Draw({3.0f});
    EXPECT_FLOAT_EQ(Ink().Ink(), 7.0f);
    EXPECT_FLOAT_EQ(Filling(), 0.7f);

    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(Ink().Ink(), 7.02f);
    EXPECT_FLOAT_EQ(Filling(), 0.702f);

    // Thrown away before the next step, a path gives back what it cost since the last step only.
    Path().AddPoint({3, 0, 2});
    EXPECT_FLOAT_EQ(Ink().Ink(), 5.02f);
    Path().Clear();
    EXPECT_FLOAT_EQ(Ink().Ink(), 7.02f);
    EXPECT_FLOAT_EQ(Filling(), 0.702f);
}

TEST_F(InkIndicatorTest, OverspentInkEmptiesTheGaugeAndRecoveryStartsFromZero) {
    Draw({6.0f, 4.5f});
    EXPECT_FLOAT_EQ(Ink().Ink(), -0.5f) << "the stroke that crosses zero is paid in full";
    EXPECT_EQ(Filling(), 0.0f) << "exactly empty, which ends the drawing";

    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(Ink().Ink(), 0.02f);
    EXPECT_FLOAT_EQ(Filling(), 0.002f);
}

TEST_F(InkIndicatorTest, RecoveryStopsAtTheLevelsInk) {
    PhysicalEnvironment::SetPrimaryFlow({1.0f, 0.02f});
    Draw({0.5f});
    world.Step(100, 0.02f);
    EXPECT_FLOAT_EQ(Ink().Ink(), 10.0f);
    EXPECT_FLOAT_EQ(Filling(), 1.0f);
}

TEST_F(InkIndicatorTest, AClosedWindowNeitherRefillsNorRefundsTheRunsPath) {
    Draw({2.0f});
    world.Frame(0.02f);
    ASSERT_FLOAT_EQ(Ink().Ink(), 8.02f);

    Window().Close(1000.0f);  // the hero starts to run the path
    world.Step(10, 0.02f);
    ASSERT_FALSE(Named("DrawingScreen")->ActiveSelf());
    EXPECT_FLOAT_EQ(Ink().Ink(), 8.02f) << "no recovery from the moment the window starts to close";
    Ink().SetInk(9.0f);  // a bonus picked up on the run
    Path().Clear();      // the run's end
    EXPECT_FLOAT_EQ(Ink().Ink(), 9.0f);

    Open();
    EXPECT_FLOAT_EQ(Filling(), 0.9f);
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(Ink().Ink(), 9.02f) << "reopening resumes recovery";
    Path().AddPoint({0, 0, 0});
    Path().AddPoint({1, 0, 0});
    Path().Clear();
    EXPECT_FLOAT_EQ(Ink().Ink(), 9.02f);
}

TEST_F(InkIndicatorTest, ARunShorterThanTheFadeStillResumesRecoveryWhenTheWindowIsBack) {
    Draw({5.0f});
    Window().Close(3.0f);  // a run so short that the window is shown again before it has faded out
    world.Step(5, 0.02f);
    ASSERT_TRUE(Named("DrawingScreen")->ActiveSelf());
    Window().Open(3.0f);
    world.Step(30, 0.02f);  // the window is fully shown again
    const float ink = Ink().Ink();
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(Ink().Ink(), ink + 0.02f);
}

TEST_F(InkIndicatorTest, InkFromABonusOnARunShorterThanTheFadeIsNotTakenBackAtTheRunsEnd) {
    Draw({2.0f});
    world.Frame(0.02f);
    ASSERT_FLOAT_EQ(Ink().Ink(), 8.02f);
    Window().Close(3.0f);  // so short a run that the window is still fading when it ends
    world.Step(5, 0.02f);
    ASSERT_TRUE(Named("DrawingScreen")->ActiveSelf()) << "the gauge still listens";

    Ink().SetInk(9.5f);  // the bonus's refill, as the pickup writes it
    Path().Clear();      // the run's end
    EXPECT_FLOAT_EQ(Ink().Ink(), 9.5f);
    EXPECT_FLOAT_EQ(Filling(), 0.95f);

    Path().AddPoint({0, 0, 0});
    Path().AddPoint({1.5f, 0, 0});
    ASSERT_FLOAT_EQ(Ink().Ink(), 8.0f);
    Path().Clear();  // a stroke thrown away afterwards gives back its own cost only
    EXPECT_FLOAT_EQ(Ink().Ink(), 9.5f);
}

using InkBeforeTheHeroTest = DrawingFixture;

TEST_F(InkBeforeTheHeroTest, AWindowOpenedWhileTheLevelLoadsTakesUpTheHeroOnceItIsThere) {
    Load(Hero({0, 0, 0}, 8.0f), true, {}, false);
    Open();
    world.Step(3, 0.02f);

    Spawn();
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(Ink().Ink(), 8.2f) << "recovery starts with the hero";
    Named("DrawingScreen")->SetActive(false);
    Open();
    EXPECT_FLOAT_EQ(Window().InkIndicator()->Filling(), 0.82f)
        << "and the gauge at the window's next opening";
}

}  // namespace
}  // namespace drawing_test
