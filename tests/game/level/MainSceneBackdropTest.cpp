#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/humanoids/Body.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/LevelParameters.h"
#include "platform/core/GameObject.h"
#include "platform/core/GeometryUtility.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiTestScene.h"

namespace {

// The main scene shows its menu over the level it generates: these tests guard that the player sees
// it, lit by the level's sun, at the two screen shapes a phone shows it in.

TEST(MainSceneBackdropTest, TheCameraLooksDownOnTheGeneratedLevelAndItsEnemyUnderTheSun) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        uitest::ScreenSize screen(width, height);
        engine::World world;
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow("Main", false, &error)) << error;
        world.Step(120);  // two seconds: anything loose has settled

        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->GetGameObject().CompareTag("MainCamera"));
        const glm::vec3 forward = camera->GetTransform().Forward();
        const float downward = glm::degrees(std::asin(-forward.y));
        EXPECT_NEAR(downward, 50.0f, 5.0f);

        const NPCPrefab* enemy = engine::SceneManager::FindFirstObjectByType<NPCPrefab>();
        ASSERT_NE(enemy, nullptr);
        const engine::Transform& body = enemy->GetGameObject().GetComponentInChildren<Body>()->GetTransform();
        EXPECT_NEAR(body.Position().y, 0.0f, 0.1f) << "the enemy stands on the floor";

        // The enemy in the middle of the picture's width and the ground under it are in view.
        const glm::vec3 seen = camera->WorldToScreenPoint(body.Position() + glm::vec3(0, 0.9f, 0));
        EXPECT_GT(seen.z, 0.0f);
        EXPECT_NEAR(seen.x, width / 2.0f, width * 0.1f);
        EXPECT_GT(seen.y, 0.0f);
        EXPECT_LT(seen.y, float(height));
        std::vector<engine::MeshRenderer*> renderers;
        engine::SceneManager::FindObjectsByType(renderers);
        int inView = 0;
        for (engine::MeshRenderer* renderer : renderers)
            if (engine::GeometryUtility::TestPlanesAABB(camera->FrustumPlanes(), renderer->Bounds()))
                ++inView;
        EXPECT_GE(inView, 6) << "floor, walls, blocks and the enemy's limbs";

        const engine::Light* sun = engine::RenderSettings::Sun();
        ASSERT_NE(sun, nullptr);
        EXPECT_LT(sun->Direction().y, -0.5f) << "from high above";
        EXPECT_GT(glm::dot(sun->Direction(), forward), 0.0f)
            << "from the camera's side, lighting what it sees";
        const LevelParameters* look = engine::SceneManager::FindFirstObjectByType<LevelParameters>();
        ASSERT_NE(look, nullptr) << "the level is loaded beside the main scene";
        EXPECT_EQ(sun->Color(), look->Light()) << "in the level's colour";
    }
}

}  // namespace
