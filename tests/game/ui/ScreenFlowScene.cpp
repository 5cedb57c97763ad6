/*
 * Builds a small scene as JSON text and drives it for the screen flow tests. The builders nest
 * into each other until Scene has one list of objects, tied together by ids, so an object may
 * refer to one that is built later. Load writes the text into the test's asset folder, loads it
 * into the current world and steps once. Generate comes after it, since it finds its objects by
 * name, and Current reads back which states are enabled.
 */
#include "game/ui/ScreenFlowScene.h"

namespace screen_flow_test {

// The id is that of an object, not of a component: Humanoid puts the same one into _body,
// _cameraPoints and _container.
json Ref(const std::string& id) {
    return {{"ref", id}};
}

json Component(const std::string& type, json fields, bool enabled) {
    json c = {{"type", type}, {"fields", std::move(fields)}};
    if (!enabled) c["enabled"] = false;
    return c;
}

// The id doubles as the name, which is what the tests look objects up by, so ids should stay
// unique within a scene.
json Object(const std::string& id, json components, json children, json position) {
    return {{"id", id},
            {"name", id},
            {"position", std::move(position)},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

json StateObject(const std::string& id, const std::string& type, json fields,
                 const std::vector<TransitionData>& transitions) {
    // The two arrays grow in step: refs names each transition in the state's _transitions field,
    // children holds the object itself. The order of the given list is kept, and it matters when
    // two transitions come due in one frame.
    json refs = json::array(), children = json::array();
    for (const TransitionData& t : transitions) {
        refs.push_back(Ref(t.id));
        // A copy, since the caller's data is const. The target goes in as an id, so screen_idle
        // can name screen_menu before that state is built.
        json f = t.fields;
        f["_targetState"] = Ref(t.target);
        children.push_back(Object(t.id, {Component(t.type, f, false)}));
    }
    fields["_transitions"] = refs;
    return Object(id, {Component(type, fields, false)}, children);
}

json Humanoid(const std::string& id, bool hero, float health, json position) {
    json fields = {{"_body", Ref(id)}};
    json components = json::array();
    json children = json::array();
    // The camera point is a child whose id is derived from the parent's, so hero and copy yield
    // hero_point and copy_point and do not clash.
    if (hero) {
        fields["_cameraPoints"] = Ref(id);
        fields["_container"] = Ref(id);
        components.push_back(Component("PointsContainer"));
        components.push_back(Component("CharacterCameraPoints", {{"_inGame", Ref(id + "_point")}}));
        children.push_back(
            Object(id + "_point", {Component("CameraPoint", {{"_view", 0}, {"_offset", {0, 9, -6}}})}));
    }
    // Made only now that the hero branch has added its fields; inserting at the front still puts
    // the prefab first on the object.
    components.insert(components.begin(), Component(hero ? "CharacterPrefab" : "NPCPrefab", fields));
    components.push_back(Component("Body", {{"_healthContainer", Ref(id)}}));
    components.push_back(Component("HealthContainer", {{"_health", health}}));
    return Object(id, components, children, std::move(position));
}

// One flag sets alpha, raycast blocking and the active state together, so a window starts either
// fully open or fully closed.
json Window(const std::string& id, const std::string& type, bool shown, json fields, json children) {
    json o = Object(id,
                    {Component("CanvasGroup", {{"_alpha", shown ? 1.0 : 0.0}, {"_blocksRaycasts", shown}}),
                     Component(type, std::move(fields))},
                    std::move(children));
    o["active"] = shown;
    return o;
}

std::string Scene(const std::vector<float>& enemies) {
    json objects = json::array();
    // Disabled, so it loads no level: the tests raise its events themselves.
    objects.push_back(Object("generator", {Component("GenerateEnvironment", json::object(), false)}));
    objects.push_back(Object("levels", {Component("LevelContainer", {{"_generator", Ref("generator")}})}));
    objects.push_back(
        Object("heroes", {Component("CharacterContainer", {{"_generator", Ref("generator")}})}));
    objects.push_back(Object("shadows", {Component("ShadowContainer")}));
    objects.push_back(Humanoid("hero", true, 1.0f));
    objects.push_back(Humanoid("copy", true, 1.0f, {20, 0, 0}));

    // Health values {1, 1} give enemy0 at x 5 and enemy1 at x 10, clear of the hero at the origin.
    // An empty list leaves _npc an empty array.
    json npc = json::array(), enemyObjects = json::array();
    for (size_t i = 0; i < enemies.size(); ++i) {
        const std::string id = "enemy" + std::to_string(i);
        npc.push_back(Ref(id));
        enemyObjects.push_back(Humanoid(id, false, enemies[i], {5.0 * double(i + 1), 0, 0}));
    }
    // The far point is turned, so its start pose (offset in its own frame) differs from the
    // world-axis goal the camera then chases.
    json far = Object("far", {Component("CameraPoint", {{"_view", 0}, {"_offset", {0, 8, -10}}})});
    far["position"] = {0, 0, 2};
    far["rotation"] = {0, 90, 0};
    json near = Object("near", {Component("CameraPoint", {{"_view", 0}, {"_offset", {0, 4, -5}}})});
    objects.push_back(Object(
        "level",
        {Component("LevelPrefab", {{"_points", Ref("level")}, {"_container", Ref("level")}}),
         Component("LevelPoints", {{"_farCameraInMenu", Ref("far")}, {"_nearCameraInMenu", Ref("near")}}),
         Component("NPCContainer", {{"_npc", npc}})},
        json::array({far, near})));
    // Has to run while the level is still the last entry: after the next push_back, back() would
    // be the rig.
    for (auto& e : enemyObjects) objects.back()["children"].push_back(e);

    objects.push_back(
        Object("rig", {Component("Camera"), Component("CameraFollow")}, json::array(), {0, 30, -30}));

    json playlists = json::array();
    const std::pair<const char*, const char*> tracks[] = {
        {"menu", "Menu1"}, {"game", "Game1"}, {"win", "Win1"}, {"defeat", "Defeat1"}};
    // The innermost pair makes an object and the braces round it an array, so playlist_menu gets a
    // _playList with one entry whose asset is Audio/Music/Menu1. The screen lambda below builds
    // the same id from the key.
    for (const auto& [key, track] : tracks)
        playlists.push_back(
            Object(std::string("playlist_") + key,
                   {Component("MusicPlaylist",
                              {{"_playList", {{{"asset", std::string("Audio/Music/") + track}}}}})}));
    objects.push_back(Object("music",
                             {Component("AudioSource", {{"_loop", false}, {"_playOnAwake", false}}),
                              Component("Music", {{"_audioSource", Ref("music")}})},
                             playlists));

    objects.push_back(
        Object("canvas", {Component("Canvas")},
               {Window("menu", "MenuScreen", true, json::object(),
                       {Object("play", {Component("Image"), Component("Button"), Component("ButtonPlay")})}),
                Window("drawing", "DrawingScreen", false,
                       {{"_inputScreen", Ref("range")}, {"_inputRange", Ref("range")}},
                       {Object("range", {Component("Image"), Component("UITouchArea")})}),
                Window("path", "PathFollowScreen", false), Window("win", "WinScreen", false),
                Window("defeat", "DefeatScreen", false)}));

    // Refers to the heroes container, not to the hero object.
    const json hero = Ref("heroes");
    // Win stands before defeat, which settles the frame in which the hero and the last enemy both
    // fall. The prefix keeps the ids apart, as in screen_drawing_to_win and screen_path_to_win.
    const auto outcome = [&](const std::string& from) {
        return std::vector<TransitionData>{
            {from + "_to_win", "ViewWinScreenTransition", "screen_win", {{"_container", Ref("levels")}}},
            {from + "_to_defeat", "ViewDefeatScreenTransition", "screen_defeat", {{"_container", hero}}}};
    };
    // One transition type covers both ways into drawing: the Play click in the menu and the
    // clearing of the hero's points on the path screen.
    const auto toDrawing = [&](const std::string& from) {
        return TransitionData{from + "_to_drawing",
                              "ViewDrawingScreenTransition",
                              "screen_drawing",
                              {{"_characterContainer", hero}, {"_button", Ref("play")}}};
    };
    // A null playlist leaves both music fields out. The path screen is built that way, so the game
    // track plays on through it and back to drawing.
    const auto screen = [](const std::string& window, const char* playlist) {
        json f = {{"_screen", Ref(window)}};
        if (playlist) {
            f["_music"] = Ref("music");
            f["_playlist"] = Ref(std::string("playlist_") + playlist);
        }
        return f;
    };
    std::vector<TransitionData> drawingOut = {{"screen_drawing_to_path",
                                               "ViewPathFollowTransition",
                                               "screen_path",
                                               {{"_container", hero}, {"_drawingScreen", Ref("drawing")}}}};
    std::vector<TransitionData> pathOut = {toDrawing("screen_path")};
    for (const auto& t : outcome("screen_drawing")) drawingOut.push_back(t);
    for (const auto& t : outcome("screen_path")) pathOut.push_back(t);
    // Win and defeat get no transitions, so the machine stays there once it arrives.
    objects.push_back(Object(
        "screen_flow", {Component("ScreenStateMachine", {{"_firstState", Ref("screen_idle")}})},
        {StateObject("screen_idle", "IdleState", json::object(),
                     {{"screen_idle_to_menu",
                       "ViewMenuScreenTransition",
                       "screen_menu",
                       {{"_generator", Ref("generator")}}}}),
         StateObject("screen_menu", "ViewMenuScreenState", screen("menu", "menu"),
                     {toDrawing("screen_menu")}),
         StateObject("screen_drawing", "ViewDrawingScreenState", screen("drawing", "game"), drawingOut),
         StateObject("screen_path", "ViewPathFollowState", screen("path", nullptr), pathOut),
         StateObject("screen_win", "ViewWinScreenState", screen("win", "win"), {}),
         StateObject("screen_defeat", "ViewDefeatScreenState", screen("defeat", "defeat"), {})}));

    const json toPlay = {{"_container", Ref("shadows")}, {"_screen", Ref("menu")}};
    objects.push_back(Object(
        "camera_flow", {Component("CameraStateMachine", {{"_firstState", Ref("camera_idle")}})},
        {StateObject("camera_idle", "IdleState", json::object(),
                     {{"camera_idle_to_menu",
                       "ViewCameraMenuTransition",
                       "camera_menu",
                       {{"_generator", Ref("generator")}}}}),
         StateObject("camera_menu", "ViewCameraMenuState",
                     {{"_container", Ref("levels")},
                      {"_cameraFollow", Ref("rig")},
                      {"_movementSpeed", 0.5},
                      {"_rotationSpeed", 0.25},
                      {"_switchingTime", 1.0}},
                     {{"camera_menu_to_play", "ViewCameraDrawingTransition", "camera_play", toPlay}}),
         StateObject("camera_play", "ViewCameraDrawingState",
                     {{"_container", hero},
                      {"_cameraFollow", Ref("rig")},
                      {"_movementSpeed", 4.0},
                      {"_rotationSpeed", 3.0}},
                     {{"camera_play_to_shadow",
                       "StateMachines::Camera::Transition::LookCharacterShadowTransition",
                       "camera_shadow",
                       {{"_container", Ref("shadows")}}}}),
         StateObject("camera_shadow", "StateMachines::Camera::State::LookCharacterShadowState",
                     {{"_cameraFollow", Ref("rig")}, {"_shadowContainer", Ref("shadows")}},
                     {{"camera_shadow_to_play", "ViewCameraDrawingTransition", "camera_play", toPlay}})}));
    return json{{"objects", objects}}.dump();
}

// Each call overwrites the same Flow.json, so every table case gets its own enemies. It loads into
// Now() rather than the world member, because a case may have made a newer world.
void ScreenFlowFixture::Load(const std::vector<float>& enemies) {
    assets.Write("scenes/Flow.json", Scene(enemies));
    std::string error;
    ASSERT_TRUE(Now().LoadSceneNow("Flow", false, &error)) << error;
    Now().Step();  // the machines start on their first frame
}

// The level and the hero are handed over before the end is announced. The machines move on at the
// world step the caller makes next.
void ScreenFlowFixture::Generate() {
    auto* generator = On<GenerateEnvironment>("generator");
    generator->GenerateLevel.Raise(On<LevelPrefab>("level"));
    generator->GenerateCharacter.Raise(Hero());
    generator->EndGenerate.Raise();
}

std::vector<std::string> ScreenFlowFixture::Current(const std::string& machine) {
    std::vector<std::string> names;
    // States are placed disabled, so an enabled one has been entered by the machine. Transitions
    // lie one level deeper and are not visited. Returning a list lets a comparison with one name
    // also fail when no state or two states are active.
    for (engine::Transform* child : testing_support::Named(machine)->GetTransform().Children())
        if (auto* s = child->GetGameObject().GetComponent<StateMachines::State>();
            s && s->IsActiveAndEnabled())
            names.push_back(child->GetGameObject().Name());
    return names;
}

}  // namespace screen_flow_test
