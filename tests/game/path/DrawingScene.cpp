/*
 * Assembles a small scene as JSON, writes it to the test assets and loads it by name. Hero and
 * ScreenObject return object trees whose parts are wired by id through Ref, so an id changed in
 * one place has to change wherever it is referred to. Load sets them beside the fixed objects,
 * loads the result and then raises the spawn event through Spawn.
 */
#include "game/path/DrawingScene.h"

namespace drawing_test {

json Ref(const std::string& id) {
    return {{"ref", id}};
}

json Hero(const glm::vec3& position, float ink, const json& extraComponents) {
    json components = {
        {{"type", "CharacterPrefab"},
         {"fields", {{"_physicalFlow", 0}, {"_body", Ref("hero_body")}, {"_container", Ref("hero")}}}},
        {{"type", "PointsContainer"}}};
    // The extras have to be a JSON array: iterating over an object would append its bare values
    // and lose their keys.
    for (const json& c : extraComponents) components.push_back(c);
    // The body's _inkContainer points back at hero_body, because the ink component sits on that
    // same object.
    return {{"id", "hero"},
            {"name", "Hero"},
            {"position", {position.x, position.y, position.z}},
            {"components", components},
            {"children",
             {{{"id", "hero_body"},
               {"name", "Body"},
               {"components",
                {{{"type", "Body"}, {"fields", {{"_inkContainer", Ref("hero_body")}}}},
                 {{"type", "InkContainer"}, {"fields", {{"_ink", ink}}}}}}}}}};
}

json ScreenObject(bool ink) {
    json screenFields = {{"_inputScreen", Ref("input_screen")}, {"_inputRange", Ref("input_range")}};
    json components = {{{"type", "CanvasGroup"}}, {{"type", "DrawingScreen"}, {"fields", screenFields}}};
    json children = {
        {{"id", "input_screen"}, {"name", "InputScreen"}, {"components", {{{"type", "UITouchArea"}}}}},
        {{"id", "input_range"}, {"name", "InputRange"}, {"components", {{{"type", "UITouchArea"}}}}}};
    if (ink) {
        const json gameData = {{"asset", "User/UserGameData"}};
        // Index 1 is the DrawingScreen component, so CanvasGroup has to stay first in the list;
        // otherwise the gauge would be written into another component's fields. Without ink the
        // field is left out, as no object has the id "gauge" then.
        components[1]["fields"]["_inkIndicator"] = Ref("gauge");
        components.push_back({{"type", "InkRecovery"},
                              {"fields", {{"_gameData", gameData}, {"_screen", Ref("drawing_screen")}}}});
        // The indicator reaches its recovery through drawing_screen, the object that InkRecovery
        // was just added to.
        children.push_back(
            {{"id", "gauge"},
             {"name", "Gauge"},
             {"components",
              {{{"type", "Image"}},
               {{"type", "InkIndicator"},
                {"fields", {{"_gameData", gameData}, {"_inkrecovery", Ref("drawing_screen")}}}}}}});
    }
    return {{"id", "drawing_screen"},
            {"name", "DrawingScreen"},
            {"active", false},
            {"components", components},
            {"children", children}};
}

DrawingFixture::DrawingFixture() {
    assets.CopyShipped({"prefabs", "resources"});
    level_test::WritePlayerAssets(assets, {{"Hero", true}}, {{"Level_1", false}});
}

void DrawingFixture::Load(const json& hero, bool ink, const std::vector<json>& extra, bool spawn) {
    json objects = {
        {{"name", "Environment"}, {"components", {{{"type", "PhysicalEnvironment"}}}}},
        {{"id", "generator"},
         {"name", "Generator"},
         {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}},
        {{"id", "character_container"},
         {"name", "CharacterContainer"},
         {"components", {{{"type", "CharacterContainer"}, {"fields", {{"_generator", Ref("generator")}}}}}}},
        hero,
        ScreenObject(ink)};
    for (const json& e : extra) objects.push_back(e);
    assets.Write("scenes/Drawing.json", json{{"objects", objects}}.dump());
    std::string error;
    engine::World& current = engine::World::Current();  // cases may run in worlds of their own
    // A failed assertion returns from Load alone: the hero is not spawned, but the calling test
    // runs on unless it checks for the failure.
    ASSERT_TRUE(current.LoadSceneNow("Drawing", false, &error)) << error;
    if (spawn) Spawn();
}

// Both ends are found by object name, so a scene has to be loaded first and its hero has to be
// named "Hero". Tests that load with spawn off call this when they want the hero announced.
void DrawingFixture::Spawn() {
    On<GenerateEnvironment>("Generator")->GenerateCharacter.Raise(On<CharacterPrefab>("Hero"));
}

}  // namespace drawing_test
