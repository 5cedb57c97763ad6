/*
 * Checks the scene-wide light and environment settings, which are reached through static calls but
 * belong to the current World. The sun is either a light chosen outright or, failing that, found
 * among the active directional lights. Each test therefore makes its World before it touches a
 * setting.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

using namespace engine;

namespace {

Light* MakeLight(LightType type, float intensity) {
    auto* light = GameObject::Create("Light")->AddComponent<Light>();
    light->SetType(type);
    light->SetIntensity(intensity);
    return light;
}

TEST(RenderSettingsTest, SunIsTheChosenLightElseTheBrightestActiveDirectionalOne) {
    World world;
    EXPECT_EQ(RenderSettings::Sun(), nullptr);
    // Far brighter than the directional lights below, so a choice by intensity alone would wrongly
    // pick it.
    MakeLight(LightType::Point, 9);
    EXPECT_EQ(RenderSettings::Sun(), nullptr) << "a point light is no sun";
    Light* dim = MakeLight(LightType::Directional, 0.5f);
    Light* bright = MakeLight(LightType::Directional, 1.2f);
    EXPECT_EQ(RenderSettings::Sun(), bright);
    bright->GetGameObject().SetActive(false);
    EXPECT_EQ(RenderSettings::Sun(), dim);
    RenderSettings::SetSun(bright);
    EXPECT_EQ(RenderSettings::Sun(), bright) << "a chosen sun is kept even while hidden";

    // Sun hands out the light itself, so a change made through it shows in the object that was
    // chosen.
    RenderSettings::Sun()->SetColor({1, 0.5f, 0.25f, 1});
    EXPECT_EQ(bright->Color(), glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(bright->Direction(), bright->GetTransform().Forward());
}

TEST(RenderSettingsTest, EnvironmentBelongsToTheWorld) {
    // Declared outside the block because the settings keep its address: the material has to
    // outlive the World that refers to it.
    Material sky;
    {
        World world;
        EXPECT_EQ(RenderSettings::Skybox(), nullptr);
        RenderSettings::SetSkybox(&sky);
        RenderSettings::SetFogColor({0.1f, 0.2f, 0.3f, 1});
        RenderSettings::SetFog(false);
        // A negative density is raised to 0.
        RenderSettings::SetFogDensity(-1);
        EXPECT_EQ(RenderSettings::Skybox(), &sky);
        EXPECT_EQ(RenderSettings::FogColor(), glm::vec4(0.1f, 0.2f, 0.3f, 1));
        EXPECT_FALSE(RenderSettings::Fog());
        EXPECT_EQ(RenderSettings::FogDensity(), 0.0f);
    }
    // Made only after the first World is gone. The skybox, the fog switch and the fog colour were
    // all changed there, so finding the defaults shows that nothing was carried over.
    World next;
    EXPECT_EQ(RenderSettings::Skybox(), nullptr) << "a new run starts from the defaults";
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
