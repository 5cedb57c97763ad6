/*
 * Checks how a component steers the render scale of a pipeline asset from the length of each
 * frame. Load writes both the asset and a one-object scene, so it must run before anything else;
 * the tests then advance a world by chosen frame times and read the result back from the asset
 * through Scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace {

/// The render-scale keeper alone in its scene, with bounds of its own, over a pipeline asset that
/// starts at `start`.
struct RenderingTest : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    // A failed assertion in here leaves this method alone; the calling test runs on.
    void Load(float minimum, float maximum, float start = 1.0f) {
        assets.Write("resources/Settings/RenderPipeline.json",
                     R"({"type": "RenderPipelineAsset", "fields": {"_renderScale": )" +
                         std::to_string(start) + "}}");
        assets.Write("scenes/Scale.json",
                     R"({"objects": [{"name": "Rendering", "components": [{"type": "Rendering", "fields": {)"
                     R"("_minRenderScale": )" +
                         std::to_string(minimum) + R"(, "_maxRenderScale": )" + std::to_string(maximum) +
                         "}}]}]}");
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow("Scale", false, &error)) << error;
    }

    static float Scale() {
        return engine::Assets::Load<engine::RenderPipelineAsset>(
                   std::string(engine::RenderPipelineAsset::ResourcePath))
            ->RenderScale();
    }
};

TEST_F(RenderingTest, StartsAtItsUpperBound) {
    Load(0.5f, 0.8f);
    // The asset file says 1.0 and no frame has run, so 0.8 shows the bound being applied while the
    // scene loads.
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
}

TEST_F(RenderingTest, AtASteadyThirtyFramesItDriftsToTheLowerBoundAThirtiethOfTheGapAFrame) {
    Load(0.5f, 1.0f);
    float previous = Scale();
    for (int frame = 1; frame <= 600; ++frame) {
        world.Frame(1.0f / 30.0f);
        // The gap shrinks to 29/30 each frame: from 1.0 the first step gives 1.0 - 0.5 / 30 =
        // 0.98333. Starting from the measured value keeps rounding from adding up.
        const float expected = previous + (0.5f - previous) / 30.0f;
        ASSERT_NEAR(Scale(), expected, 1e-5f) << "frame " << frame;
        ASSERT_GE(Scale(), 0.5f);
        previous = Scale();
    }
    EXPECT_NEAR(Scale(), 0.5f, 1e-4f);
}

TEST_F(RenderingTest, TheScaleFollowsTheFrameRateButNeverLeavesItsBounds) {
    struct Case {
        float fps, minimum, maximum, settled;
    };
    // Each settled value is fps / 60 held within the bounds: 45 / 60 = 0.75 fits, 12 / 60 = 0.2 is
    // raised to 0.5, 50 / 60 = 0.833 is cut to 0.7.
    for (const Case c : {Case{45.0f, 0.5f, 1.0f, 0.75f}, Case{12.0f, 0.5f, 1.0f, 0.5f},
                         Case{50.0f, 0.4f, 0.7f, 0.7f}, Case{24.0f, 0.6f, 0.9f, 0.6f}}) {
        SCOPED_TRACE(c.fps);
        engine::World own;
        Load(c.minimum, c.maximum);
        for (int frame = 0; frame < 60 * 20; ++frame) {
            own.Frame(1.0f / c.fps);
            ASSERT_GE(Scale(), c.minimum - 1e-6f);
            ASSERT_LE(Scale(), c.maximum + 1e-6f);
        }
        EXPECT_NEAR(Scale(), c.settled, 1e-3f);
    }
}

TEST_F(RenderingTest, TheFirstFrameAtSixtyGivesFullResolutionForTheRestOfTheRun) {
    Load(0.5f, 0.8f);
    // Slow frames first pull the scale down, so the later 1.0 is a real jump.
    world.Step(30, 1.0f / 20.0f);
    ASSERT_LT(Scale(), 0.8f);
    world.Frame(1.0f / 75.0f);
    EXPECT_EQ(Scale(), 1.0f) << "also above the upper bound";
    world.Step(300, 1.0f / 15.0f);
    EXPECT_EQ(Scale(), 1.0f) << "a later slowdown changes nothing";
}

}  // namespace
