#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/Volume.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

PostProcessValues Look(float exposure, float saturation, float vignette) {
    PostProcessValues v;
    v.exposure = exposure;
    v.saturation = saturation;
    v.vignetteIntensity = vignette;
    v.tint = {exposure, saturation, vignette, 1.0f};
    return v;
}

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
    for (const Case& c : cases) {
        World world;
        VolumeProfile profiles[2];
        for (int i = 0; i < 2; ++i) profiles[i].SetValues(looks[i]);
        for (const Layer& l : c.layers) {
            GameObject* go = GameObject::Create("Volume");
            auto* v = go->AddComponent<Volume>();
            v->SetWeight(l.weight);
            v->SetPriority(l.priority);
            v->SetProfile(l.profile < 0 ? nullptr : &profiles[l.profile]);
            go->SetActive(l.active);
        }
        ExpectValues(Volume::Blend(), c.expected, c.what);
    }
}

TEST(VolumeTest, WeightStaysBetweenZeroAndOne) {
    World world;
    auto* v = GameObject::Create("Volume")->AddComponent<Volume>();
    for (auto [set, expected] : {std::pair{-1.0f, 0.0f}, {0.3f, 0.3f}, {4.0f, 1.0f}}) {
        v->SetWeight(set);
        EXPECT_FLOAT_EQ(v->Weight(), expected) << set;
    }
}

TEST(RenderPipelineAssetTest, LoadsFromItsPathAndKeepsTheScaleInRange) {
    {
        World world;
        auto* pipeline = Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
        ASSERT_NE(pipeline, nullptr);
        EXPECT_FLOAT_EQ(pipeline->RenderScale(), 1.0f);
        for (auto [set, expected] : {std::pair{0.75f, 0.75f}, {0.0f, 0.1f}, {-3.0f, 0.1f}, {2.5f, 2.0f}}) {
            pipeline->SetRenderScale(set);
            EXPECT_FLOAT_EQ(pipeline->RenderScale(), expected) << set;
        }
    }
    testing_support::TestAssets files;
    files.Write("resources/Settings/RenderPipeline.json",
                R"({"type": "RenderPipelineAsset", "fields": {"_renderScale": 3}})");
    World world;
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
        for (auto [set, expected] : cases) {
            pipeline->SetMsaaSampleCount(set);
            EXPECT_EQ(pipeline->MsaaSampleCount(), expected) << set;
        }
    }
    testing_support::TestAssets files;
    files.Write("resources/Settings/RenderPipeline.json",
                R"({"type": "RenderPipelineAsset", "fields": {"_renderScale": 1, "_msaaSampleCount": 5}})");
    World world;
    std::vector<std::string> warnings;
    const int hook = Log::AddCallback([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    Log::SetMinimumEchoLevel(LogLevel::Error);
    auto* pipeline = Assets::Load<RenderPipelineAsset>("Settings/RenderPipeline");
    Log::SetMinimumEchoLevel(LogLevel::Info);
    Log::RemoveCallback(hook);
    ASSERT_NE(pipeline, nullptr);
    EXPECT_EQ(pipeline->MsaaSampleCount(), 4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Settings/RenderPipeline"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("5 samples"), std::string::npos) << warnings[0];
}

}  // namespace
