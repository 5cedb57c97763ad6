/*
 * Registers the test components, builds the JSON scene of a state machine from a list of state
 * specs, and loads such a scene for a test. Each state becomes a child object of the machine and
 * each of its transitions a child of that state, tied together by refs that name object ids. The
 * fixture's lookups rely on the names made here, so the two must change together.
 */
#include "game/foundation/MachineScene.h"

INK_REGISTER(machine_test::LoggedState)
INK_REGISTER(machine_test::LoggedTransition)
INK_REGISTER(machine_test::KeepingTransition)
INK_REGISTER(machine_test::StoppingState)
INK_REGISTER(machine_test::TestHumanoid)

namespace machine_test {

nlohmann::json TransitionObject(const std::string& id, const TransitionSpec& t) {
    return {{"id", id},
            {"name", id},
            {"components",
             {{{"type", t.type}, {"enabled", false}, {"fields", {{"_targetState", {{"ref", t.target}}}}}}}}};
}

std::string MachineScene(const std::string& machineType, bool machineEnabled, const std::string& first,
                         const std::vector<StateSpec>& states, const nlohmann::json& extraObjects) {
    nlohmann::json children = nlohmann::json::array();
    for (const StateSpec& s : states) {
        nlohmann::json fields = s.fields;
        nlohmann::json own = nlohmann::json::array(), waiting = nlohmann::json::array();
        nlohmann::json stateChildren = nlohmann::json::array();
        for (size_t i = 0; i < s.transitions.size(); ++i) {
            const std::string id = s.name + std::to_string(i);
            own.push_back({{"ref", id}});
            stateChildren.push_back(TransitionObject(id, s.transitions[i]));
        }
        for (size_t i = 0; i < s.inWaiting.size(); ++i) {
            // The "w" keeps the ids apart: state B with one transition of each kind gets B0 and
            // Bw0.
            const std::string id = s.name + "w" + std::to_string(i);
            waiting.push_back({{"ref", id}});
            stateChildren.push_back(TransitionObject(id, s.inWaiting[i]));
        }
        // Set after the spec's fields are copied, so this replaces a _transitions entry given
        // there. It is written even when empty, while _transitionsInWaiting is left out if there
        // are none.
        fields["_transitions"] = own;
        if (!s.inWaiting.empty()) fields["_transitionsInWaiting"] = waiting;
        nlohmann::json components = {{{"type", s.type}, {"enabled", false}, {"fields", fields}}};
        for (const auto& extra : s.extraComponents) components.push_back(extra);
        children.push_back(
            {{"id", s.name}, {"name", s.name}, {"components", components}, {"children", stateChildren}});
    }
    // Extra objects go under the machine beside the states, so the machine stays the scene's only
    // root, the one Load picks.
    for (const auto& extra : extraObjects) children.push_back(extra);
    nlohmann::json machine = {{"name", "Machine"},
                              {"components",
                               {{{"type", machineType},
                                 {"enabled", machineEnabled},
                                 {"fields", {{"_firstState", {{"ref", first}}}}}}}},
                              {"children", children}};
    return nlohmann::json{{"objects", {machine}}}.dump();
}

engine::GameObject* MachineFixture::Load(const std::string& sceneJson) {
    assets.Write("scenes/Machine.json", sceneJson);
    std::string error;
    engine::World& current = engine::World::Current();  // a test may run cases in worlds of their own
    EXPECT_TRUE(current.LoadSceneNow("Machine", false, &error)) << error;
    root = current.ActiveScene()->Roots().at(0);
    // Drops whatever was logged while loading, so a test sees only what happens afterwards.
    Log().clear();
    return root;
}

}  // namespace machine_test
