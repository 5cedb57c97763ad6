#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/foundation/IUsePhysicalFlow.h"
#include "game/foundation/State.h"
#include "game/foundation/StateMachine.h"
#include "game/foundation/Transition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "support/TestAssets.h"

namespace machine_test {

using Strings = std::vector<std::string>;

/// Every logged activation ("B+") and deactivation ("B-") of the logged test components, in order.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// A state that writes down its activations and deactivations.
class LoggedState : public StateMachines::State {
    INK_OBJECT(LoggedState, StateMachines::State)

protected:
    void OnActivated() override { Log().push_back(GetGameObject().Name() + "+"); }
    void OnDeactivated() override { Log().push_back(GetGameObject().Name() + "-"); }
};

/// A transition the test fires by hand; it writes down its activations and deactivations.
class LoggedTransition : public StateMachines::Transition {
    INK_OBJECT(LoggedTransition, StateMachines::Transition)

public:
    void Fire() { SetNeed(true); }

protected:
    void OnActivated() override {
        StateMachines::Transition::OnActivated();
        Log().push_back(GetGameObject().Name() + "+");
    }
    void OnDeactivated() override { Log().push_back(GetGameObject().Name() + "-"); }
};

/// Keeps its Need across reactivation, as the transitions that replace the base activation do.
class KeepingTransition : public StateMachines::Transition {
    INK_OBJECT(KeepingTransition, StateMachines::Transition)

public:
    void Fire() { SetNeed(true); }

protected:
    void OnActivated() override {}
};

/// Stops its own machine when entered, as an enemy's death state does.
class StoppingState : public StateMachines::State {
    INK_OBJECT(StoppingState, StateMachines::State)

protected:
    void OnActivated() override {
        GetGameObject().GetComponentInParent<StateMachine>()->DisableStateMachine();
    }
};

/// Stand-in for the humanoid whose flow times a WaitingState.
class TestHumanoid : public engine::Component, public IUsePhysicalFlow {
    INK_OBJECT(TestHumanoid, engine::Component)

public:
    static void Reflect(engine::FieldList<TestHumanoid>& f) { f.Add("_flow", &TestHumanoid::_flow); }
    PhysicalEnvironment::PhysicalFlow PhysicalFlow() const override { return _flow; }
    void SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow flow) override { _flow = flow; }

private:
    PhysicalEnvironment::PhysicalFlow _flow = PhysicalEnvironment::PhysicalFlow::Primary;
};

struct TransitionSpec {
    std::string type;
    std::string target;
};

/// A state object named `name` under the machine; its transitions are children named name + index
/// ("B0"), its in-waiting transitions name + "w" + index ("Bw0"). Ids equal the object names.
struct StateSpec {
    std::string name;
    std::vector<TransitionSpec> transitions;
    std::string type = "IdleState";
    std::vector<TransitionSpec> inWaiting = {};
    nlohmann::json fields = nlohmann::json::object();
    nlohmann::json extraComponents = nlohmann::json::array();
};

nlohmann::json TransitionObject(const std::string& id, const TransitionSpec& t);

/// Scene data of one machine as the game places it: states and transitions disabled.
std::string MachineScene(const std::string& machineType, bool machineEnabled, const std::string& first,
                         const std::vector<StateSpec>& states,
                         const nlohmann::json& extraObjects = nlohmann::json::array());

/// A world with one machine loaded from scene data.
struct MachineFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;
    engine::GameObject* root = nullptr;

    void SetUp() override { Log().clear(); }

    engine::GameObject* Load(const std::string& sceneJson);

    static engine::GameObject& Child(engine::GameObject& from, const std::string& path) {
        engine::Transform* t = from.GetTransform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->GetGameObject();
    }
    StateMachine& Machine(engine::GameObject* of = nullptr) const {
        return *(of ? of : root)->GetComponent<StateMachine>();
    }
    StateMachines::State& StateOf(const std::string& name, engine::GameObject* of = nullptr) const {
        return *Child(*(of ? of : root), name).GetComponent<StateMachines::State>();
    }
    /// "B0" is the first transition of state B, "Bw0" its first in-waiting transition.
    template <class T = StateMachines::Transition>
    T& TransitionOf(const std::string& name, engine::GameObject* of = nullptr) const {
        return *Child(*(of ? of : root), name.substr(0, 1) + "/" + name).GetComponent<T>();
    }
    bool Active(const std::string& name, engine::GameObject* of = nullptr) const {
        return name.size() == 1 ? StateOf(name, of).IsActiveAndEnabled()
                                : TransitionOf(name, of).IsActiveAndEnabled();
    }

    /// Names of the machine's active states: exactly one while it runs.
    std::vector<std::string> ActiveStates(engine::GameObject* of = nullptr) const {
        std::vector<std::string> names;
        for (engine::Transform* child : (of ? of : root)->GetTransform().Children())
            if (auto* s = child->GetGameObject().GetComponent<StateMachines::State>();
                s && s->IsActiveAndEnabled())
                names.push_back(child->GetGameObject().Name());
        return names;
    }
};

inline TransitionSpec Idle(const std::string& target) {
    return {"IdleTransition", target};
}
/// A transition fired by hand (LoggedTransition::Fire).
inline TransitionSpec Manual(const std::string& target) {
    return {"machine_test::LoggedTransition", target};
}

}  // namespace machine_test
