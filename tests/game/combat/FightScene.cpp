/*
 * Builds the fight scene as JSON, loads it into the current world and moves or inspects its
 * characters. Enemy and Health produce fragments that Load places beside the fixed objects. The
 * shipped prefabs are copied first, since the scene written by Load names them.
 */
#include "game/combat/FightScene.h"

namespace fight_test {

json Ref(const std::string& id) {
    return {{"ref", id}};
}

json Enemy(const std::string& name, const glm::vec3& position, const json& overrides) {
    // The fight is tested from the enemy's idle stance, where it neither patrols nor chases, and each
    // test starts the enemy's machine itself rather than when the hero is announced.
    json all = {{"stateMachine", {{"fields", {{"_firstState", Ref(name + "/idle")}}}}},
                {"starter", {{"enabled", false}}}};
    // update replaces whole top-level keys: Health adds "health" beside the defaults, but an
    // override of "stateMachine" drops the idle first state set above.
    all.update(overrides);
    return {{"prefab", "NPC/Enemy"},
            {"id", name},
            {"name", name},
            {"position", {position.x, position.y, position.z}},
            {"overrides", all}};
}

json Health(float health) {
    return {{"health", {{"fields", {{"_health", health}}}}}};
}

FightFixture::FightFixture() {
    assets.CopyShipped({"prefabs", "resources"});
}

void FightFixture::Load(const std::vector<json>& enemies, const std::vector<json>& extra) {
    // The generator is disabled and serves only as the container's reference, its event being
    // raised by hand below. The floor is 1 unit thick and centred at y -0.5, which puts its top at
    // 0.
    json objects = {
        {{"name", "Environment"}, {"components", {{{"type", "PhysicalEnvironment"}}}}},
        {{"id", "generator"},
         {"name", "Generator"},
         {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}},
        {{"name", "CharacterContainer"},
         {"components", {{{"type", "CharacterContainer"}, {"fields", {{"_generator", Ref("generator")}}}}}}},
        {{"name", "Shadows"}, {"components", {{{"type", "ShadowContainer"}}}}},
        {{"name", "Floor"},
         {"position", {0, -0.5, 0}},
         {"components", {{{"type", "BoxCollider"}, {"fields", {{"_size", {40, 1, 40}}}}}}}},
        {{"prefab", "Characters/Hero"}, {"id", "hero"}, {"name", "Hero"}}};
    for (const json& enemy : enemies) objects.push_back(enemy);
    for (const json& object : extra) objects.push_back(object);
    assets.Write("scenes/Fight.json", json{{"objects", objects}}.dump());
    std::string error;
    engine::World& current = engine::World::Current();  // cases may run in worlds of their own
    ASSERT_TRUE(current.LoadSceneNow("Fight", false, &error)) << error;
    // Raised before the first step, so the hero is already announced when that frame runs.
    On<GenerateEnvironment>("Generator")->GenerateCharacter.Raise(&Hero());
    current.Step();
}

void FightFixture::Walk(const Humanoid& humanoid, const glm::vec3& to, float speed) {
    engine::Rigidbody& body = *humanoid.Body()->Rigidbody();
    body.SetIsKinematic(true);  // kept where it is put, whatever it touches
    const float step = speed / 60.0f;
    // The cap ends a walk that cannot arrive; at the default 4 units a second it allows 40 units.
    for (int frame = 0; frame < 600; ++frame) {
        const glm::vec3 at = humanoid.Body()->GetTransform().Position();
        const glm::vec3 left = to - at;
        const float length = glm::length(left);
        if (length < 1e-4f) break;
        // The final move goes to `to` itself instead of a full step past it, so the next pass
        // finds no distance left.
        body.MovePosition(length <= step ? to : at + left / length * step);
        engine::World::Current().Step();
    }
}

bool FightFixture::InState(const Humanoid& humanoid, const std::string& name) {
    // A name with no matching object yields false, so a misspelt state looks the same as an
    // inactive one.
    engine::Transform* t = humanoid.GetTransform().Find("StateMachine/" + name);
    const auto* state = t ? t->GetGameObject().GetComponent<StateMachines::State>() : nullptr;
    return state && state->IsActiveAndEnabled();
}

}  // namespace fight_test
