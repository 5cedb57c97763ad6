/*
 * Checks how volumes blend into one set of post-processing values, and how the render pipeline
 * asset keeps its render scale and sample counts in range. The volume tests build layers inside a
 * World and compare Volume::Blend with values worked out through PostProcessValues::Lerp. The
 * pipeline tests load the asset by its ResourcePath, or from JSON written to a TestAssets folder
 * before the load, so that both the setters and the loading path are covered. Where a warning
 * matters, a LogCapture is in place before the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/Volume.h"
#include "platform/scene/Assets.h"
#include "support/LogCapture.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

// The tint repeats the three arguments, so its channels differ from one another and a mixed-up
// channel shows. Contrast keeps its default.
PostProcessValues Look(float exposure, float saturation, float vignette) {
    PostProcessValues v;
    v.exposure = exposure;
    v.saturation = saturation;
    v.vignetteIntensity = vignette;
    v.tint = {exposure, saturation, vignette, 1.0f};
    return v;
}

// The small tolerance leaves room for the rounding of repeated interpolation; `what` names the
// table row in a failure.
void ExpectValues(const PostProcessValues& actual, const PostProcessValues& expected,
                  const std::string& what) {
    EXPECT_NEAR(actual.exposure, expected.exposure, 1e-5f) << what;
    EXPECT_NEAR(actual.contrast, expected.contrast, 1e-5f) << what;
    EXPECT_NEAR(actual.saturation, expected.saturation, 1e-5f) << what;
    EXPECT_NEAR(actual.vignetteIntensity, expected.vignetteIntensity, 1e-5f) << what;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual.tint[i], expected.tint[i], 1e-5f) << what << " tint " << i;
}

TEST(VolumeTest, ActiveVolumesBlendByWeightFromLowToHighPriority) {
    struct Layer {
        int profile;  // -1: no profile
        float weight, priority;
        bool active = true;
    };
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        PostProcessValues expected;
    };
    // Profile 0 is a menu look, profile 1 a drawing look.
    const PostProcessValues looks[] = {Look(1, 0, 0.5f), Look(-1, 2, 0)};
    // Default values are both the result without volumes and the starting point from which the
    // first layer is blended.
    const PostProcessValues neutral;
    const Case cases[] = {
        {"no volume", {}, neutral},
        {"one at full weight", {{0, 1, 0}}, looks[0]},
        {"one at a quarter", {{0, 0.25f, 0}}, PostProcessValues::Lerp(neutral, looks[0], 0.25f)},
        {"cross-fade halfway", {{0, 1, 0}, {1, 0.5f, 0}}, PostProcessValues::Lerp(looks[0], looks[1], 0.5f)},
        {"cross-fade finished", {{0, 1, 0}, {1, 1, 0}}, looks[1]},
        {"higher priority applies last", {{1, 1, 5}, {0, 1, 0}}, looks[1]},
        {"volume without profile", {{0, 1, 0}, {-1, 1, 1}}, looks[0]},
        {"inactive volume", {{0, 1, 0}, {1, 1, 1, false}}, looks[0]},
        {"weights above one count as one", {{1, 7, 0}}, looks[1]},
    };
    // A layer moves the result so far towards its own look by its weight. Halfway through the
    // cross-fade, exposure goes from 1 towards -1 and stands at 0, saturation from 0 towards 2 at
    // 1, vignette from 0.5 towards 0 at 0.25. With equal priority the volume created later applies
    // later; the priority row creates its stronger layer first, so creation order alone would give
    // the wrong look.
    for (const Case& c : cases) {
        // A World for each row keeps the volumes of one row out of the next row's blend.
        World world;
        VolumeProfile profiles[2];
        for (int i = 0; i < 2; ++i) profiles[i].SetValues(looks[i]);
        for (const Layer& l : c.layers) {
            GameObject* go = GameObject::Create("Volume");
            auto* v = go->AddComponent<Volume>();
            v->SetWeight(l.weight);
            v->SetPriority(l.priority);
            // The -1 must be turned into a null profile here, since it would index outside the
            // array. Such a volume leaves the blend as it was.
            v->SetProfile(l.profile < 0 ? nullptr : &profiles[l.profile]);
            go->SetActive(l.active);
        }
        ExpectValues(Volume::Blend(), c.expected, c.what);
    }
}

TEST(VolumeTest, WeightStaysBetweenZeroAndOne) {
    World world;
    auto* v = GameObject::Create("Volume")->AddComponent<Volume>();
    // The first entry alone spells out std::pair; the list's element type is deduced from it,
    // which lets the others be plain braces.
    for (auto [set, expected] : {std::pair{-1.0f, 0.0f}, {0.3f, 0.3f}, {4.0f, 1.0f}}) {
        v->SetWeight(set);
        EXPECT_FLOAT_EQ(v->Weight(), expected) << set;
    }
}

TEST(RenderPipelineAssetTest, LoadsFromItsPathAndKeepsTheScaleInRange) {
    {
        // The block ends this World before the replacement asset folder and the second World are
        // made.
        World world;
        auto* pipeline = Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
        ASSERT_NE(pipeline, nullptr);
        EXPECT_FLOAT_EQ(pipeline->RenderScale(), 1.0f);
        // The accepted range is 0.1 to 2: both 0 and -3 rise to 0.1, and 2.5 drops to 2.
        for (auto [set, expected] : {std::pair{0.75f, 0.75f}, {0.0f, 0.1f}, {-3.0f, 0.1f}, {2.5f, 2.0f}}) {
            pipeline->SetRenderScale(set);
            EXPECT_FLOAT_EQ(pipeline->RenderScale(), expected) << set;
        }
    }
    testing_support::TestAssets files;
    // The path on disk carries the resources folder and the extension; the name given to
    // Assets::Load leaves both out.
    files.Write("resources/Settings/RenderPipeline.json",
                R"({"type": "RenderPipelineAsset", "fields": {"_renderScale": 3}})");
    World world;
    // Keeps anything below an error from being echoed during this load. The level is put back
    // before ASSERT_NE, which may leave the test early.
    Log::SetMinimumEchoLevel(LogLevel::Error);
    auto* pipeline = Assets::Load<RenderPipelineAsset>("Settings/RenderPipeline");
    Log::SetMinimumEchoLevel(LogLevel::Info);
    ASSERT_NE(pipeline, nullptr);
    EXPECT_FLOAT_EQ(pipeline->RenderScale(), 2.0f) << "clamped when loaded";
}

}  // namespace

namespace {

TEST(RenderPipelineAssetTest, SamplesAPixelAreOneOfWhatDriversOffer) {
    // Drivers take one sample or a power of two; anything else from data or a setter becomes the
    // power of two at or below it (at least 1, at most 8), with a warning naming the file.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2},  {3, 2}, {4, 4}, {6, 4},
                                         {8, 8}, {16, 8}, {0, 1}, {-4, 1}};
    {
        World world;
        auto* pipeline = Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
        ASSERT_NE(pipeline, nullptr);
        // The setter path: 3 lies between 2 and 4 and becomes 2, 6 becomes 4, 16 is over the top
        // and becomes 8, and 0 and -4 are raised to 1.
        for (auto [set, expected] : cases) {
            pipeline->SetMsaaSampleCount(set);
            EXPECT_EQ(pipeline->MsaaSampleCount(), expected) << set;
        }
    }
    testing_support::TestAssets files;
    files.Write("resources/Settings/RenderPipeline.json",
                R"({"type": "RenderPipelineAsset", "fields": {"_renderScale": 1, "_msaaSampleCount": 5}})");
    World world;
    // Must exist before the load, because the warning is raised while the asset is read.
    testing_support::LogCapture log;
    auto* pipeline = Assets::Load<RenderPipelineAsset>("Settings/RenderPipeline");
    const std::vector<std::string>& warnings = log.warnings;
    ASSERT_NE(pipeline, nullptr);
    EXPECT_EQ(pipeline->MsaaSampleCount(), 4);
    // One bad value gives one warning. The assertion is fatal because the lines after it read
    // warnings[0].
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Settings/RenderPipeline"), std::string::npos) << warnings[0];
    // The message quotes the 5 written in the data, not the 4 that takes its place.
    EXPECT_NE(warnings[0].find("5 samples"), std::string::npos) << warnings[0];
}

}  // namespace

namespace {

// The renderer's name alone decides: a software renderer gets 1 sample, a card gets 4. A single
// telling word is not enough, as the Radeon row contains LLVM just as llvmpipe's does and still
// counts as a card.
TEST(RenderPipelineAssetTest, TheShippedSettingsSmoothEdgesOnGraphicsCardsAndSpareSoftwareRasterisers) {
    // GL_RENDERER strings as drivers report them.
    const std::pair<const char*, bool> drivers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
         true},
        {"Apple Software Renderer", false},  // not named as a rasteriser: Apple's says so below
        {"Apple Software Rasterizer", true},
        {"GDI Generic", true},
        {"Microsoft Basic Render Driver", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Apple M1", false},
        {"Mali-G78", false},
        {"Adreno (TM) 650", false},
        {"", false},  // a driver that names nothing is taken for a card
    };
    World world;
    auto* pipeline = Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
    ASSERT_NE(pipeline, nullptr);
    for (const auto& [renderer, software] : drivers) {
        EXPECT_EQ(RenderPipelineAsset::IsSoftwareRenderer(renderer), software) << renderer;
        EXPECT_EQ(pipeline->SampleCountFor(renderer), software ? 1 : 4) << renderer;
    }
    // A count set in code holds for every driver, as benchmarks and picture tests need.
    pipeline->SetMsaaSampleCount(4);
    EXPECT_EQ(pipeline->SampleCountFor("llvmpipe (LLVM 15.0.6, 256 bits)"), 4);
    // Setting the general count replaced the loaded software count as well, so llvmpipe went from
    // 1 to 4. A software count set after that separates the two again: 2 for llvmpipe, still 4 for
    // the card.
    pipeline->SetSoftwareMsaaSampleCount(2);
    EXPECT_EQ(pipeline->SampleCountFor("llvmpipe (LLVM 15.0.6, 256 bits)"), 2);
    EXPECT_EQ(pipeline->SampleCountFor("NVIDIA GeForce RTX 3060/PCIe/SSE2"), 4);
}

// For the software count, 0 has a meaning of its own: like a missing field it follows the general
// count, here 8, without a warning. Other values round as the general count does, 3 to 2 and -1 to
// 1, each with a warning.
TEST(RenderPipelineAssetTest, ASoftwareCountFromDataIsOneOfWhatDriversOfferOrFollowsTheCard) {
    const struct {
        const char* fields;
        int software;
        bool warned;
    } cases[] = {
        {R"("_msaaSampleCount": 8)", 8, false},                                 // left out: as on a card
        {R"("_msaaSampleCount": 8, "_softwareMsaaSampleCount": 0)", 8, false},  // said so
        {R"("_msaaSampleCount": 8, "_softwareMsaaSampleCount": 2)", 2, false},
        {R"("_msaaSampleCount": 8, "_softwareMsaaSampleCount": 3)", 2, true},
        {R"("_msaaSampleCount": 8, "_softwareMsaaSampleCount": -1)", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Files, World and log are made anew for each row, so an asset or a warning from one row
        // cannot count in the next.
        testing_support::TestAssets files;
        files.Write("resources/Settings/RenderPipeline.json",
                    std::string(R"({"type": "RenderPipelineAsset", "fields": {)") + c.fields + "}}");
        World world;
        testing_support::LogCapture log;
        auto* pipeline = Assets::Load<RenderPipelineAsset>("Settings/RenderPipeline");
        const std::vector<std::string>& warnings = log.warnings;
        ASSERT_NE(pipeline, nullptr);
        EXPECT_EQ(pipeline->SampleCountFor("llvmpipe"), c.software);
        // The card's count stays 8 in all rows, whatever the software field holds.
        EXPECT_EQ(pipeline->SampleCountFor("Adreno (TM) 650"), 8);
        // Fatal on a wrong count, so that warnings[0] exists when it is read below.
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(warnings[0].find("Settings/RenderPipeline"), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find("software rasteriser"), std::string::npos) << warnings[0];
        }
    }
}

}  // namespace
