#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "game/foundation/CameraExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace {

TEST(CameraExtensionTest, AnObjectIsVisibleWhenItsBoxIsAtLeastPartlyInTheViewVolume) {
    engine::World world;
    // At the origin looking along +z, 60 degrees high on a 1280 x 720 screen, near 0.3, far 1000: ten
    // units ahead the view is about 20.5 wide.
    const auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    const struct {
        const char* name;
        glm::vec3 position;  // of a unit box
        bool expected;
    } cases[] = {
        {"straight ahead", {0, 0, 10}, true},
        {"behind the camera", {0, 0, -10}, false},
        {"beyond the far plane", {0, 0, 1001}, false},
        {"across the left edge", {-10.5f, 0, 10}, true},
        {"just outside the left edge", {-11.5f, 0, 10}, false},
        {"across the near plane", {0, 0, 0}, true},
        {"above the top edge", {0, 7, 10}, false},
    };
    for (const auto& c : cases) {
        engine::GameObject* box = engine::GameObject::Create(c.name);
        box->GetTransform().SetPosition(c.position);
        const auto* renderer = box->AddComponent<engine::MeshRenderer>();
        EXPECT_EQ(CameraExtension::IsObjectVisible(*camera, *renderer), c.expected) << c.name;
    }
}

}  // namespace
