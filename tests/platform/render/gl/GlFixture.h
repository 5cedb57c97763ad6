#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/app/Window.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlRenderer.h"

namespace gltest {

/// A world drawn by the real GL renderer into an offscreen window of a small size. GL missing is a
/// failure, not a skip: the machines that run the tests have Mesa.
class GlFixture : public ::testing::Test {
protected:
    static constexpr int Width = 160;
    static constexpr int Height = 120;

    /// The window a test draws into; a test that looks at fine detail as the game shows it may
    /// open a larger one, setting this before SetUp.
    glm::ivec2 windowSize{Width, Height};

    void SetUp() override;

    void TearDown() override;

    /// A fresh window, world and renderer, for the next case of a table; false if GL went missing.
    bool Restart() {
        TearDown();
        SetUp();
        return !HasFatalFailure();
    }

    /// Steps one frame (the renderer draws in it) and reads the picture back.
    engine::PixelBuffer Frame() {
        world->Step(1);
        return renderer->ReadPixels();
    }

    engine::Material* MakeMaterial(const glm::vec4& color, const char* shader, int queue = -1);

    /// A camera at `position` looking at `target`.
    engine::Camera* MakeCamera(const glm::vec3& position, const glm::vec3& target);

    /// A directional light travelling along `direction`.
    engine::Light* MakeSun(const glm::vec3& direction, const glm::vec4& color = {1, 1, 1, 1});

    engine::MeshRenderer* MakeBox(const glm::vec3& position, const glm::vec3& size,
                                  engine::Material* material, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Box", parent);
        object->GetTransform().SetPosition(position);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSize(size);
        renderer->SetMaterial(material);
        return renderer;
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::vector<std::unique_ptr<engine::Material>> materials;
};

/// Prints a colour as "(r, g, b)" in 0..1 for failure messages.
inline std::string Describe(const glm::vec4& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

/// Whether every colour channel is within `tolerance`, alpha ignored.
inline bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 0.02f) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

}  // namespace gltest

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                                       \
    EXPECT_TRUE(gltest::Near((actual), (expected), (tolerance)))                                             \
        << "got " << gltest::Describe(actual) << ", expected " << gltest::Describe(expected)
