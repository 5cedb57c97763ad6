/*
 * Writes the small level used by the shadow tests and gives them helpers to drive and inspect it.
 * WriteShadowAssets produces the materials, animations, scene and prefabs; SetUp loads that scene
 * and keeps pointers to the walker, the guard and the walker's two bodies. Tests then change a
 * flow through SlowPrimary or SetSecondary and look at the result through Copies and Copy. The
 * assets have to be written before SetUp runs, as it loads the level by name.
 */
#include "game/flows/shadow/ShadowScene.h"
#include "game/foundation/GlobalGameState.h"

#include "platform/core/ProjectSettings.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"

namespace shadow_test {

namespace {

// An enemy born in the preview world; `layer` is the layer it is born on.
std::string Bolt(const char* layer) {
    // The layer is pasted into the JSON as it stands, so it must be a plain layer name without
    // quotes or backslashes. The rigidbody sits on the child "Tip" while the animator and renderer
    // sit on the root, so the prefab's lists refer to different objects.
    return std::string(R"({"root": {"id": "bolt", "name": "Bolt", "layer": ")") + layer + R"(",
        "position": [2, 0, 3],
        "components": [
            {"type": "NPCPrefab", "fields": {"_physicalFlow": 2,
                "_animators": [{"ref": "bolt"}], "_rigidbodies": [{"ref": "tip"}], "_renderer": [{"ref": "bolt"}]}},
            {"type": "Animator", "fields": {"_controller": {"asset": "Test/Walker"}}},
            {"type": "MeshRenderer", "fields": {"_material": {"asset": "Material/Paint"}}}],
        "children": [{"id": "tip", "name": "Tip", "components": [
            {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"}]}]}})";
}

}  // namespace

void WriteShadowAssets(const testing_support::TestAssets& files) {
    files.Write(
        "resources/Material/CommonOpaque.json",
        R"({"type": "Material", "fields": {"_color": [0.85, 0.85, 0.85, 1], "_shader": "Standard/Opaque"}})");
    // Same grey as the opaque material; the two differ in alpha, 0.35 against 1, and in shader.
    files.Write("resources/Material/CommonTransparent.json", R"({"type": "Material", "fields": {
        "_color": [0.85, 0.85, 0.85, 0.35], "_shader": "Standard/Transparent"}})");
    files.Write(
        "resources/Material/Paint.json",
        R"({"type": "Material", "fields": {"_color": [0.8, 0.1, 0.1, 1], "_shader": "Standard/Opaque"}})");
    files.Write("resources/Test/Idle.json", R"({"type": "AnimationClip", "fields": {"_length": 2}})");
    files.Write("resources/Test/Run.json", R"({"type": "AnimationClip", "fields": {"_length": 0.5}})");
    // A single Bool drives both directions, so the animator's state follows "Run": set it and Idle
    // goes to Run, clear it and Run goes back to Idle.
    files.Write("resources/Test/Walker.json", R"({"type": "AnimatorController", "fields": {
        "_parameters": [{"name": "Run", "type": "Bool"}],
        "_layers": [{"name": "Base Layer", "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": {"asset": "Test/Idle"}, "loop": true},
                       {"name": "Run", "clip": {"asset": "Test/Run"}, "loop": true}],
            "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"}]},
                            {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}]}]}]}})");
    // The container stands at x 10, not at the origin, so mixing up local and world positions
    // shows. A copy that took the walker's (0, 1, 0) as its local position would stand at (10, 1,
    // 0). The walker is also turned by 90 degrees and has its arms 5 units away, which does the
    // same for rotations and children.
    files.Write("scenes/ShadowLevel.json", R"({"objects": [
        {"name": "Environment", "components": [{"type": "PhysicalEnvironment"}]},
        {"name": "Shadows", "position": [10, 0, 0], "components": [{"type": "ShadowContainer"}]},
        {"id": "walker", "name": "Walker", "layer": "Character", "position": [0, 1, 0], "rotation": [0, 90, 0],
         "components": [
            {"type": "CharacterPrefab", "fields": {"_physicalFlow": 1,
                "_animators": [{"ref": "walker"}], "_rigidbodies": [{"ref": "legs"}, {"ref": "arms"}],
                "_renderer": [{"ref": "walker"}, {"ref": "arms"}]}},
            {"type": "Animator", "fields": {"_controller": {"asset": "Test/Walker"}}},
            {"type": "MeshRenderer", "fields": {"_material": {"asset": "Material/Paint"}}}],
         "children": [
            {"id": "legs", "name": "Legs", "layer": "Character", "components": [
                {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"}]},
            {"id": "arms", "name": "Arms", "layer": "Character", "position": [0, 0, 5], "components": [
                {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"},
                {"type": "MeshRenderer", "fields": {"_material": {"asset": "Material/Paint"}}}]}]},
        {"id": "guard", "name": "Guard", "layer": "NPC", "position": [-5, 0, 0], "components": [
            {"type": "NPCPrefab", "fields": {"_physicalFlow": 1, "_renderer": [{"ref": "guard"}]}},
            {"type": "MeshRenderer", "fields": {"_material": {"asset": "Material/Paint"}}}]}]})");
    // The two prefabs differ only in the layer of their root object.
    files.Write("prefabs/Test/Bolt.json", Bolt("Default"));
    files.Write("prefabs/Test/ShadowBolt.json", Bolt("Shadow"));
}

void NormalFlows::Reset() {
    GlobalGameState::Reset();
}

// The ASSERT macros return from here on failure, and GoogleTest then skips the test body, so tests
// can use these pointers without checking them.
void ShadowFixture::SetUp() {
    ASSERT_TRUE(world.LoadSceneNow("ShadowLevel", false));
    container = ShadowContainer::Instance();
    ASSERT_NE(container, nullptr);
    // Looking at the roots is enough because the walker and the guard are both top-level objects
    // in the level.
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->Roots()) {
        if (root->Name() == "Walker") walker = root->GetComponent<CharacterPrefab>();
        if (root->Name() == "Guard") guard = root->GetComponent<NPCPrefab>();
    }
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(guard, nullptr);
    ASSERT_EQ(walker->Rigidbodies().size(), 2u);
    // The indices follow the order of _rigidbodies in the level: legs first, then arms. Reordering
    // that list would swap the two pointers without any failure here.
    legs = walker->Rigidbodies()[0].Get();
    arms = walker->Rigidbodies()[1].Get();
    world.Step();  // every object has had its first frame
}

// Scales the physics step along with the time, so the number of steps per real second stays the
// same. With the default step of 0.02, a scale of 0.2 gives a step of 0.004, and a scale of 1
// restores the normal flow.
void ShadowFixture::SlowPrimary(float timeScale) {
    PhysicalEnvironment::SetPrimaryFlow(
        {timeScale, timeScale * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

// Works like SlowPrimary for the preview's flow; a scale of 0 also gives a step of 0, the record
// of a preview standing still.
void ShadowFixture::SetSecondary(float timeScale) {
    PhysicalEnvironment::SetSecodaryFlow(
        {timeScale, timeScale * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

// Lists the container's direct children, registered or not. Copies cleared in the current frame
// are still included until that frame ends, and the pointers are good only as long as the copies
// live.
std::vector<engine::GameObject*> ShadowFixture::Copies() const {
    std::vector<engine::GameObject*> copies;
    for (engine::Transform* child : container->GetTransform().Children())
        copies.push_back(&child->GetGameObject());
    return copies;
}

// Returns the first child with that name, or null if there is none; of several copies with the
// same name, the later ones cannot be reached this way.
engine::GameObject* ShadowFixture::Copy(const std::string& name) const {
    for (engine::GameObject* copy : Copies())
        if (copy->Name() == name) return copy;
    return nullptr;
}

// Reads the settings of the current world, so a world has to exist when this is called.
int ShadowLayer() {
    return engine::World::Current().Settings().NameToLayer("Shadow");
}

// The tolerance holds for each axis by itself, not for the distance: with eps 0.01, a point off by
// 0.01 on all three axes passes although it is about 0.017 away.
void ExpectVector(const glm::vec3& actual, const glm::vec3& expected, const std::string& what, float eps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

}  // namespace shadow_test
