/*
 * Checks a component that turns its object toward the main camera by stepping a world and reading
 * the sign's axes. One case moves the camera between steps; the other has no camera and expects
 * the rotation untouched.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "game/camera/CameraTestSupport.h"
#include "game/camera/RotationToCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace camera_test {
namespace {

TEST(RotationToCameraTest, FacesTheMainCameraWithWorldUpAndFollowsItsMoves) {
    engine::World world;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPosition({0, 5, 10});
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->GetTransform().SetPosition({2, 0, 0});
    sign->AddComponent<RotationToCamera>();

    world.Step();
    // Camera minus sign is (0, 5, 10) - (2, 0, 0) = (-2, 5, 10).
    ExpectNear(sign->GetTransform().Forward(), glm::normalize(glm::vec3(-2, 5, 10)));
    // A level right axis with an upward up axis rules out roll about the line of sight.
    EXPECT_NEAR(sign->GetTransform().Right().y, 0.0f, 1e-5f);
    EXPECT_GT(sign->GetTransform().Up().y, 0.0f);

    cameraObject->GetTransform().SetPosition({-8, 0, 0});
    world.Step();
    ExpectNear(sign->GetTransform().Forward(), {-1, 0, 0});
    ExpectNear(sign->GetTransform().Up(), {0, 1, 0});
}

TEST(RotationToCameraTest, WithoutCameraKeepsItsRotation) {
    engine::World world;
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->GetTransform().SetEulerAngles({0, 30, 0});
    const glm::quat rotation = sign->GetTransform().Rotation();
    sign->AddComponent<RotationToCamera>();

    world.Step(3);

    // Compared without a tolerance, so even a slightly changed rotation fails.
    EXPECT_EQ(sign->GetTransform().Rotation(), rotation);
}

}  // namespace
}  // namespace camera_test
