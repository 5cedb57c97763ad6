/*
 * Builds the scenes for the humanoid tests: small JSON descriptions are combined into one scene
 * file, which is loaded into the current world and handed back as its root objects.
 */
#include "game/humanoids/HumanoidScene.h"

namespace humanoid_test {

// The box is 1 high and centred at y = -0.5, so its top is at -0.5 + 0.5 = 0.
nlohmann::json Floor() {
    return {{"name", "Floor"},
            {"position", {0, -0.5, 0}},
            {"components", {{{"type", "BoxCollider"}, {"fields", {{"_size", {40, 1, 40}}}}}}}};
}

nlohmann::json Instance(const std::string& prefab, const std::string& id, const nlohmann::json& overrides,
                        const std::vector<nlohmann::json>& children) {
    return {{"prefab", prefab}, {"id", id}, {"overrides", overrides}, {"children", children}};
}

HumanoidFixture::HumanoidFixture() {
    assets.CopyShipped({"prefabs", "resources"});
}

const std::deque<engine::GameObject*>& HumanoidFixture::Load(const std::vector<nlohmann::json>& objects) {
    // Each call overwrites the same scene file, so a test describes everything it needs in one
    // call.
    assets.Write("scenes/Humanoids.json", nlohmann::json{{"objects", objects}}.dump());
    std::string error;
    engine::World& current = engine::World::Current();  // cases may run in worlds of their own
    EXPECT_TRUE(current.LoadSceneNow("Humanoids", false, &error)) << error;
    return current.ActiveScene()->Roots();
}

NPCPrefab& HumanoidFixture::LoadEnemy() {
    // The floor comes first in the list, so the enemy is root 1.
    return *Load({Floor(), Instance("NPC/Enemy", "enemy")}).at(1)->GetComponent<NPCPrefab>();
}

}  // namespace humanoid_test
