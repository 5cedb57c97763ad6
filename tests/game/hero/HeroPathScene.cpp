/*
 * Builds a small scene as JSON, loads it into the current world and brings the hero to the point
 * where a test can raise touches on it. Helpers return JSON fragments that refer to one another by
 * id; Load joins them, writes the scene file through the fixture's assets and then plays the part
 * of the disabled generator. The static accessors look objects up by name at each call, so they
 * need a successful Load first.
 */
#include "game/hero/HeroPathScene.h"

namespace hero_path_test {

// The double braces matter: nlohmann::json turns a list of string-keyed pairs into an object,
// while a single pair of braces would give the array ["ref", id].
json Ref(const std::string& id) {
    return {{"ref", id}};
}

// The position is the middle of the box, so the top lies half the height above it: the floor at y
// = -0.5 with height 1 ends at y = 0.
json Surface(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
             const std::string& marker) {
    return {
        {"name", name},
        {"position", {centre.x, centre.y, centre.z}},
        {"components",
         {{{"type", "BoxCollider"}, {"fields", {{"_size", {size.x, size.y, size.z}}}}}, {{"type", marker}}}}};
}

// Each Ref here must match an id in the same scene. The recovery sits on the window's own object,
// so the gauge reaches it through the window's id.
json DrawingWindow() {
    const json gameData = {{"asset", "User/UserGameData"}};
    return {{"id", "drawing_screen"},
            {"name", "DrawingScreen"},
            {"active", false},
            {"components",
             {{{"type", "CanvasGroup"}},
              {{"type", "DrawingScreen"},
               {"fields",
                {{"_inputScreen", Ref("input_screen")},
                 {"_inputRange", Ref("input_range")},
                 {"_inkIndicator", Ref("gauge")}}}},
              {{"type", "InkRecovery"},
               {"fields", {{"_gameData", gameData}, {"_screen", Ref("drawing_screen")}}}}}},
            {"children",
             {{{"id", "input_screen"}, {"name", "InputScreen"}, {"components", {{{"type", "UITouchArea"}}}}},
              {{"id", "input_range"}, {"name", "InputRange"}, {"components", {{{"type", "UITouchArea"}}}}},
              {{"id", "gauge"},
               {"name", "Gauge"},
               {"components",
                {{{"type", "Image"}},
                 {{"type", "InkIndicator"},
                  {"fields", {{"_gameData", gameData}, {"_inkrecovery", Ref("drawing_screen")}}}}}}}}}};
}

HeroPathFixture::HeroPathFixture() {
    assets.CopyShipped({"prefabs", "resources"});
    level_test::WritePlayerAssets(assets, {{"Hero", true}}, {{"Level_1", false}});
}

void HeroPathFixture::Load(const json& heroOverrides) {
    const json objects = {
        {{"name", "Environment"}, {"components", {{{"type", "PhysicalEnvironment"}}}}},
        {{"id", "generator"},
         {"name", "Generator"},
         {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}},
        {{"name", "CharacterContainer"},
         {"components", {{{"type", "CharacterContainer"}, {"fields", {{"_generator", Ref("generator")}}}}}}},
        {{"name", "Shadows"}, {"components", {{{"type", "ShadowContainer"}}}}},
        {{"name", "Camera"}, {"position", {0, 14, -8}}, {"components", {{{"type", "Camera"}}}}},
        Surface("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Floor"),
        Surface("Wall", {0, 0.5f, 4}, {12, 1, 1}, "Wall"),
        DrawingWindow(),
        {{"id", "menu"},
         {"name", "Menu"},
         {"components", {{{"type", "CanvasGroup"}}, {{"type", "MenuScreen"}}}}},
        {{"name", "Screens"},
         {"components",
          {{{"type", "ScreensInMainScene"},
            {"fields", {{"_menuScreen", Ref("menu")}, {"_drawingScreen", Ref("drawing_screen")}}}}}}},
        {{"prefab", "Characters/Hero"}, {"id", "hero"}, {"overrides", heroOverrides}}};
    assets.Write("scenes/HeroPath.json", json{{"objects", objects}}.dump());
    std::string error;
    engine::World& current = engine::World::Current();  // cases may run in worlds of their own
    // A failed ASSERT returns from Load alone; the calling test goes on and would then look up
    // objects that were not loaded.
    ASSERT_TRUE(current.LoadSceneNow("HeroPath", false, &error)) << error;
    Named("Camera")->GetTransform().LookAt({0, 0, 0});
    // The generator component is disabled in the scene, so its event is raised by hand. This comes
    // before the window is activated, so the hero is already handed over when the window opens.
    On<GenerateEnvironment>("Generator")->GenerateCharacter.Raise(&Hero());
    Named("DrawingScreen")->SetActive(true);
    current.Step();
}

glm::vec3 HeroPathFixture::At(const glm::vec3& world) {
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y, 0.0f};
}

// The lookup results are dereferenced unchecked, so the name must be that of a direct child of
// StateMachine.
StateMachines::State& HeroPathFixture::StateOf(const CharacterPrefab& hero, const std::string& name) {
    return *hero.GetTransform()
                .Find("StateMachine/" + name)
                ->GetGameObject()
                .GetComponent<StateMachines::State>();
}

}  // namespace hero_path_test
