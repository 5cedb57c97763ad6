/*
 * Opens the window, world and renderer that a GL test draws with, takes them down again, and
 * builds the materials, cameras and lights of its scene. SetUp makes them in order of dependence,
 * window, world, renderer, and TearDown releases them the other way round.
 */
#include "platform/render/gl/GlFixture.h"

namespace gltest {

void GlFixture::SetUp() {
    // Before SDL starts its video: the offscreen driver gives GL through EGL without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window = engine::Window::Open({windowSize.x, windowSize.y, "test"}, error);
    // A fatal assertion leaves this function only, so a SetUp that extends it has to check
    // HasFatalFailure before using the world.
    ASSERT_NE(window, nullptr) << "no offscreen OpenGL 3.3 context (" << error
                               << "); Mesa's EGL and DRI drivers (libegl1-mesa, libgl1-mesa-dri) are needed";
    world = std::make_unique<engine::World>();
    renderer = engine::GlRenderer::Create(*world, error);
    ASSERT_NE(renderer, nullptr) << error;
    // Tests set the look they check; the defaults would tint everything.
    engine::RenderSettings::SetFog(false);
    engine::RenderSettings::SetAmbientLight({0, 0, 0, 1});
    engine::RenderSettings::SetFogColor({0, 0, 0, 1});
}

void GlFixture::TearDown() {
    renderer.reset();
    world.reset();
    window.reset();
    // The resolution is static state that outlives the window, so it is reset for the tests that
    // follow.
    engine::Screen::SetResolution(1280, 720);
}

engine::Material* GlFixture::MakeMaterial(const glm::vec4& color, const char* shader, int queue) {
    // The fixture owns the material through a unique_ptr, so the returned pointer survives growth
    // of the vector. TearDown does not clear the vector, so it also survives a Restart.
    auto& m = materials.emplace_back(std::make_unique<engine::Material>());
    m->SetColor(color);
    EXPECT_TRUE(m->SetShader(shader)) << shader;
    m->SetRenderQueue(queue);
    return m.get();
}

engine::Camera* GlFixture::MakeCamera(const glm::vec3& position, const glm::vec3& target) {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->GetTransform().SetPosition(position);
    object->GetTransform().LookAt(target);
    return object->AddComponent<engine::Camera>();
}

engine::Light* GlFixture::MakeSun(const glm::vec3& direction, const glm::vec4& color) {
    engine::GameObject* object = engine::GameObject::Create("Sun");
    // Only the rotation is set; the sun's position is left at its default.
    object->GetTransform().SetRotation(engine::Transform::LookRotation(direction));
    auto* light = object->AddComponent<engine::Light>();
    light->SetColor(color);
    return light;
}

}  // namespace gltest
