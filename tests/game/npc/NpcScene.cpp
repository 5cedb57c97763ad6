/*
 * Builds small levels as JSON text, loads them into the test's world and gives tests the means to
 * place and inspect enemies and a hero. Wall and Enemy only return text; nothing exists until Load
 * has wrapped that text in a common scene, written it to a file and loaded it. SpawnHero comes
 * next, and DisarmHero and AnnounceHero depend on the hero it stores.
 */
#include "game/npc/NpcScene.h"

#include "game/combat/CharacterAttack.h"
#include "game/foundation/State.h"
#include "game/level/CharacterContainer.h"
#include "game/level/GenerateEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"

namespace npc_test {

namespace {

// Fixed six-decimal output, so 1.5 becomes 1.500000, which is valid JSON.
std::string V(glm::vec3 p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
}

}  // namespace

// Gives a wall both a collider, which stops bodies, and an obstacle for path finding. The name is
// inserted as it is, so it must not contain quotes or backslashes.
std::string NpcScene::Wall(const char* name, glm::vec3 position, glm::vec3 size) {
    return std::string(R"({"name": ")") + name + R"(", "position": )" + V(position) +
           R"(, "components": [{"type": "BoxCollider", "fields": {"_size": )" + V(size) +
           R"(}}, {"type": "NavMeshObstacle"}]})";
}

// Returns two scene objects joined by a comma: a parent for the patrol points and the enemy
// itself. The points are kept out of the enemy so that they do not move along with it. For the id
// "A" and two points the path refers to A_point0 and A_point1, so ids must be unique within a
// scene.
std::string NpcScene::Enemy(const std::string& id, float x, float z, float yaw,
                            const std::vector<std::pair<float, float>>& patrol,
                            const std::string& overrides) {
    std::string points, refs;
    for (size_t i = 0; i < patrol.size(); ++i) {
        const std::string pid = id + "_point" + std::to_string(i);
        points += std::string(i ? ", " : "") + R"({"id": ")" + pid + R"(", "name": ")" + pid +
                  R"(", "position": )" + V({patrol[i].first, 0, patrol[i].second}) +
                  R"(, "components": [{"type": "PathPoint"}]})";
        refs += std::string(i ? ", " : "") + R"({"ref": ")" + pid + R"("})";
    }
    // An empty patrol gives an empty path. Further overrides are appended inside the same object,
    // so they must be bare members without outer braces.
    std::string all = R"("path": {"fields": {"_path": [)" + refs + "]}}";
    if (!overrides.empty()) all += ", " + overrides;
    return R"({"name": ")" + id + R"(Patrol", "children": [)" + points +
           R"(]}, {"prefab": "NPC/Enemy", "id": ")" + id + R"(", "name": ")" + id + R"(", "position": )" +
           V({x, 0, z}) + R"(, "rotation": [0, )" + std::to_string(yaw) + R"(, 0], "overrides": {)" + all +
           "}}";
}

void NpcScene::Load(const std::vector<std::string>& objects) {
    // Time settings are global and may have been left slowed or stopped by an earlier test.
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
    // The generator is disabled so that it builds no level, but it must exist because the
    // character container refers to it. The floor's centre at -0.25 and its height of 0.5 put its
    // top at y = 0, and it reaches 8 units each way from the origin.
    std::string text = R"({"objects": [
        {"name": "Environment", "components": [{"type": "PhysicalEnvironment"}]},
        {"name": "Shadows", "components": [{"type": "ShadowContainer"}]},
        {"id": "generator", "name": "Generator", "components": [{"type": "GenerateEnvironment", "enabled": false}]},
        {"name": "Characters", "components": [{"type": "CharacterContainer", "fields": {"_generator": {"ref": "generator"}}}]},
        {"name": "Floor", "position": [0, -0.25, 0], "components": [{"type": "BoxCollider", "fields": {"_size": [16, 0.5, 16]}}]})";
    for (const std::string& object : objects) text += ",\n" + object;
    files.Write("scenes/NpcLevel.json", text + "]}");
    std::string error;
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(world.LoadSceneNow("NpcLevel", false, &error)) << error;
    world.Step(1);
}

void NpcScene::SpawnHero(float x, float z) {
    std::string error;
    engine::GameObject* prefab = world.GetAssets().LoadPrefab("Characters/Hero", error);
    ASSERT_NE(prefab, nullptr) << error;
    engine::GameObject* copy = engine::Instantiate(*prefab, {x, 0, z}, glm::quat(1, 0, 0, 0));
    hero = copy->GetComponent<CharacterPrefab>();
    ASSERT_NE(hero, nullptr);
    world.Step(1);
}

void NpcScene::DisarmHero() {
    hero->GetGameObject().GetComponent<CharacterAttack>()->SetEnabled(false);
}

void NpcScene::AnnounceHero() {
    GenerateEnvironment* generator = nullptr;
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->Roots())
        if (root->Name() == "Generator") generator = root->GetComponent<GenerateEnvironment>();
    ASSERT_NE(generator, nullptr);
    // The disabled generator will not announce a hero, so its event is raised by hand; the hero
    // must have been spawned first.
    generator->GenerateCharacter.Raise(hero);
}

// Searches only the roots of the active scene, and gives null when no name matches or the match is
// not an enemy.
NPCPrefab* NpcScene::EnemyNamed(const std::string& name) const {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->Roots())
        if (root->Name() == name) return root->GetComponent<NPCPrefab>();
    return nullptr;
}

// States sit on direct children of the machine, and the first active one gives the name; the
// result is empty when none is active.
std::string NpcScene::StateOf(const NPCPrefab& npc) {
    for (engine::Transform* child : npc.StateMachine()->GetTransform().Children())
        if (auto* s = child->GetGameObject().GetComponent<StateMachines::State>();
            s && s->IsActiveAndEnabled())
            return child->GetGameObject().Name();
    return "";
}

// Uses the body's transform, since the body can move apart from the enemy's root.
glm::vec3 NpcScene::BodyAt(const Humanoid& humanoid) {
    return humanoid.Body()->GetTransform().Position();
}

void NpcScene::PinBody(Humanoid& humanoid, const glm::vec3& position) {
    // Kinematic first, so that physics does not carry the body away from where it is put.
    humanoid.Body()->Rigidbody()->SetIsKinematic(true);
    humanoid.Body()->GetTransform().SetPosition(position);
}

}  // namespace npc_test
