/*
 * Loads an animation graph from JSON and turns its names into indices that can be followed without
 * searching. The FieldTraits loaders read condition modes and parameters, and the ReflectRecord
 * functions bind the keys of the nested records. Validate then checks parameters before layers,
 * because conditions are resolved against the parameters, and within a layer states before
 * transitions. The indices, full names and clip list it fills in are not read from the file. The
 * Find functions are linear searches that return the first match, and the duplicate checks are
 * built on that.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Must stay in the order of AnimatorConditionMode: Load casts the position found here to the enum,
// and ValidateTransition indexes the table with a mode. "Greater" at position 2 is
// AnimatorConditionMode::Greater.
constexpr std::array<std::string_view, 6> kModeNames = {"If",   "IfNot",  "Greater",
                                                        "Less", "Equals", "NotEqual"};
// In the order of AnimatorParameterType for the same reason: a position is cast to the type and a
// type is used as a position.
constexpr std::array<std::string_view, 4> kTypeNames = {"Float", "Int", "Bool", "Trigger"};

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

bool IsBoolLike(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

// Compares two yes/no answers, so a pair fits when both sides are bool-like or neither is: If with
// a Trigger fits, Greater with a Bool does not, and Less fits both Int and Float.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    const bool boolMode = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    return boolMode == IsBoolLike(type);
}

}  // namespace

bool FieldTraits<AnimatorConditionMode>::Load(AnimatorConditionMode& v, const nlohmann::json& j, LoadContext&,
                                              std::string& error) {
    // The type is tested before get, which throws for a value that is not a string. Matching is
    // case-sensitive, and `v` is left untouched on failure.
    for (size_t i = 0; i < kModeNames.size(); ++i)
        if (j.is_string() && j.get<std::string>() == kModeNames[i]) {
            v = static_cast<AnimatorConditionMode>(i);
            return true;
        }
    error = "expected a condition mode (If, IfNot, Greater, Less, Equals, NotEqual), got " +
            reflection::Describe(j);
    return false;
}

bool FieldTraits<AnimatorController::Parameter>::Load(AnimatorController::Parameter& v,
                                                      const nlohmann::json& j, LoadContext&,
                                                      std::string& error) {
    // The order of the tests matters: indexing a const JSON object with a missing key is not
    // allowed, so contains comes before j["name"].
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("type")) {
        error = "a parameter is {\"name\": text, \"type\": Float, Int, Bool or Trigger, \"default\": value}, "
                "got " +
                reflection::Describe(j);
        return false;
    }
    // Unknown keys are refused so that a misspelled "default" gives an error instead of quietly
    // leaving the parameter at zero or false.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "name" && it.key() != "type" && it.key() != "default") {
            error = "unknown key '" + it.key() + "' in a parameter";
            return false;
        }
    v.name = j["name"].get<std::string>();
    const nlohmann::json& type = j["type"];
    // A type that is not a string takes the same path as an unknown name: both end up at end() and
    // share one error message.
    const auto found = type.is_string()
                           ? std::find(kTypeNames.begin(), kTypeNames.end(), type.get<std::string>())
                           : kTypeNames.end();
    if (found == kTypeNames.end()) {
        error = "parameter " + Quoted(v.name) + ": expected the type Float, Int, Bool or Trigger, got " +
                reflection::Describe(type);
        return false;
    }
    v.type = static_cast<AnimatorParameterType>(found - kTypeNames.begin());
    // Without a default the value members keep what they held, which is 0 or false in a newly made
    // Parameter.
    if (!j.contains("default")) return true;
    const nlohmann::json& d = j["default"];
    // A Float accepts whole numbers too, so 1 and 1.5 both load, but an Int refuses 1.0 because
    // JSON parsing stores that as a floating-point number.
    const bool fits = IsBoolLike(v.type)                     ? d.is_boolean()
                      : v.type == AnimatorParameterType::Int ? d.is_number_integer()
                                                             : d.is_number();
    if (!fits) {
        error = "parameter " + Quoted(v.name) + ": the default does not fit the type " +
                std::string(type.get<std::string>()) + ", got " + reflection::Describe(d);
        return false;
    }
    if (IsBoolLike(v.type))
        v.defaultBool = d.get<bool>();
    else if (v.type == AnimatorParameterType::Int)
        v.defaultInt = d.get<int>();
    else
        v.defaultFloat = d.get<float>();
    return true;
}

// `_clips` is not registered because Validate rebuilds it from the states.
void AnimatorController::Reflect(FieldList<AnimatorController>& f) {
    f.Add("_parameters", &AnimatorController::_parameters).Add("_layers", &AnimatorController::_layers);
}

float AnimatorController::State::Length() const {
    // An empty state counts as one second before scaling. A 2 second clip at speed 2 gives 1
    // second, and an empty state at speed 0.5 gives 2. Speed 0 passes validation, so it is kept
    // out of the division and yields the unscaled length.
    const float clipLength = clip ? clip->Length() : 1.0f;
    return speed > 0.0f ? clipLength / speed : clipLength;
}

int AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Searches twice over the same range of layers, first for full names and then for short ones. The
// output arguments are written only when it returns true.
bool AnimatorController::FindState(std::string_view name, int layer, int& foundLayer, int& foundState) const {
    const int first = layer < 0 ? 0 : layer;
    // A layer past the end leaves an empty range: layer 5 of 2 gives first 5 and last 1, so
    // neither loop runs and the result is false.
    const int last = layer < 0 ? LayerCount() - 1 : std::min(layer, LayerCount() - 1);
    // A full "Layer.State" name wins over a short name that happens to contain a dot.
    for (int l = first; l <= last; ++l) {
        const std::string& layerName = _layers[static_cast<size_t>(l)].name;
        // The size test comes first because it keeps name[layerName.size()] within the text. For
        // "Base.Run" and layer "Base", character 4 is the dot and the rest from 5 is "Run".
        // Comparing the whole layer name, not splitting at a dot, lets layer names contain dots
        // themselves.
        if (name.size() > layerName.size() && name.substr(0, layerName.size()) == layerName &&
            name[layerName.size()] == '.') {
            const int s = _layers[static_cast<size_t>(l)].FindState(name.substr(layerName.size() + 1));
            if (s >= 0) {
                foundLayer = l;
                foundState = s;
                return true;
            }
        }
    }
    // With layer -1, a short name used on several layers resolves to the lowest layer index.
    for (int l = first; l <= last; ++l) {
        const int s = _layers[static_cast<size_t>(l)].FindState(name);
        if (s >= 0) {
            foundLayer = l;
            foundState = s;
            return true;
        }
    }
    return false;
}

// Checks one transition and stores the indices of its target and parameters. `layer` must already
// have its state names checked, and `transition` is an element of that same layer.
bool AnimatorController::ValidateTransition(const Layer& layer, Transition& transition, std::string& error) {
    const std::string where = "transition " + Quoted(transition.from) + " -> " + Quoted(transition.to) + ": ";
    if (transition.from != kAnyState && layer.FindState(transition.from) < 0) {
        error = where + "no state " + Quoted(transition.from) + " to leave from (or \"Any State\")";
        return false;
    }
    transition.toIndex = layer.FindState(transition.to);
    if (transition.toIndex < 0) {
        error = where + "no state " + Quoted(transition.to) + " to go to";
        return false;
    }
    if (transition.conditions.empty() && !transition.hasExitTime) {
        // It would fire on every frame.
        error = where + "a transition needs a condition or an exit time";
        return false;
    }
    // Written as negated comparisons so that NaN, for which every >= is false, is refused as well.
    // An infinite exit time is refused too, since normalized time could never reach it.
    if (!(transition.exitTime >= 0.0f && std::isfinite(transition.exitTime)) ||
        !(transition.duration >= 0.0f)) {
        error = where + "exitTime and duration are numbers of 0 or more";
        return false;
    }
    for (Condition& c : transition.conditions) {
        c.parameterIndex = FindParameter(c.parameter);
        if (c.parameterIndex < 0) {
            error = where + "no parameter " + Quoted(c.parameter);
            return false;
        }
        const Parameter& p = _parameters[static_cast<size_t>(c.parameterIndex)];
        const std::string mode(kModeNames[static_cast<size_t>(c.mode)]);
        // Checked after the parameter is resolved, because whether a mode is valid depends on the
        // type of the parameter it tests.
        if (!ModeFits(c.mode, p.type)) {
            error = where + "the mode " + mode + " does not test the " +
                    std::string(kTypeNames[static_cast<size_t>(p.type)]) + " parameter " + Quoted(p.name);
            return false;
        }
        // The threshold is a float for both number types, so for an Int 2.0 passes and 2.5 is
        // refused.
        if (p.type == AnimatorParameterType::Int && c.threshold != std::floor(c.threshold)) {
            error = where + "the int parameter " + Quoted(p.name) + " is compared with a whole number";
            return false;
        }
    }
    return true;
}

// Goes through the states completely before the transitions, since a transition may name a state
// that comes later and its index is appended to a state's list.
bool AnimatorController::ValidateLayer(Layer& layer, std::string& error) {
    if (layer.states.empty()) {
        error = "a layer needs at least one state";
        return false;
    }
    for (size_t i = 0; i < layer.states.size(); ++i) {
        State& state = layer.states[i];
        if (state.name.empty() || state.name == kAnyState) {
            error = "state " + std::to_string(i) + " needs a name (other than \"Any State\")";
            return false;
        }
        // FindState returns the first match, so a second "Run" at index 3 finds the earlier one,
        // say at 0, and the mismatch reveals the duplicate.
        if (layer.FindState(state.name) != static_cast<int>(i)) {
            error = "two states are named " + Quoted(state.name);
            return false;
        }
        if (!(state.speed >= 0.0f && std::isfinite(state.speed))) {
            error = "state " + Quoted(state.name) + ": speed is a number of 0 or more";
            return false;
        }
        state.fullName = layer.name + "." + state.name;
        // Emptied here, as anyStateTransitions is below, so that validating again does not append
        // the same indices twice.
        state.transitions.clear();
    }
    // Index 0 exists because an empty state list was refused above.
    layer.defaultIndex = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
    if (layer.defaultIndex < 0) {
        error = "no state " + Quoted(layer.defaultState) + " to start in";
        return false;
    }
    layer.anyStateTransitions.clear();
    for (size_t i = 0; i < layer.transitions.size(); ++i) {
        Transition& t = layer.transitions[i];
        if (!ValidateTransition(layer, t, error)) return false;
        // Each transition goes into exactly one list, and appending keeps file order within it.
        // The FindState result needs no check, as ValidateTransition has just confirmed the source
        // state.
        if (t.from == kAnyState)
            layer.anyStateTransitions.push_back(static_cast<int>(i));
        else
            layer.states[static_cast<size_t>(layer.FindState(t.from))].transitions.push_back(
                static_cast<int>(i));
    }
    return true;
}

// Stops at the first problem. Derived values may then be only partly filled in, so they can be
// relied on only after it returns true.
bool AnimatorController::Validate(std::string& error) {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name.empty()) {
            error = "_parameters: parameter " + std::to_string(i) + " needs a name";
            return false;
        }
        if (FindParameter(_parameters[i].name) != static_cast<int>(i)) {
            error = "_parameters: two parameters are named " + Quoted(_parameters[i].name);
            return false;
        }
    }
    if (_layers.empty()) {
        error = "_layers: a controller needs at least one layer";
        return false;
    }
    _clips.clear();
    for (size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = _layers[i];
        if (layer.name.empty()) {
            error = "_layers: layer " + std::to_string(i) + " needs a name";
            return false;
        }
        for (size_t j = 0; j < i; ++j)
            if (_layers[j].name == layer.name) {
                error = "_layers: two layers are named " + Quoted(layer.name);
                return false;
            }
        if (!ValidateLayer(layer, error)) {
            // Each level puts its own context in front of the message, giving for example
            // "_layers: layer 'Base': two states are named 'Run'".
            error = "_layers: layer " + Quoted(layer.name) + ": " + error;
            return false;
        }
        // States without a clip are skipped, and a clip shared by several states is listed once,
        // at its first appearance. The list holds plain pointers next to the states' own
        // references.
        for (const State& state : layer.states)
            if (const AnimationClip* clip = state.clip.Get();
                clip && std::find(_clips.begin(), _clips.end(), clip) == _clips.end())
                _clips.push_back(clip);
    }
    return true;
}

}  // namespace engine

INK_REGISTER(engine::AnimatorController)

void engine::AnimatorController::Condition::ReflectRecord(RecordFields<Condition>& f) {
    // `parameterIndex` is left out here because it is derived from `parameter`; a new member that
    // should come from data has to be added to this list.
    f.Add<&Condition::parameter>("parameter")
        .Add<&Condition::mode>("mode")
        .Add<&Condition::threshold>("threshold");
}

// `toIndex` is not a data key: files name the target in `to`, and validation resolves it.
void engine::AnimatorController::Transition::ReflectRecord(RecordFields<Transition>& f) {
    f.Add<&Transition::from>("from")
        .Add<&Transition::to>("to")
        .Add<&Transition::conditions>("conditions")
        .Add<&Transition::hasExitTime>("hasExitTime")
        .Add<&Transition::exitTime>("exitTime")
        .Add<&Transition::duration>("duration")
        .Add<&Transition::canTransitionToSelf>("canTransitionToSelf");
}

// The full name and the list of leaving transitions are absent because ValidateLayer builds them.
void engine::AnimatorController::State::ReflectRecord(RecordFields<State>& f) {
    f.Add<&State::name>("name")
        .Add<&State::tag>("tag")
        .Add<&State::clip>("clip")
        .Add<&State::speed>("speed")
        .Add<&State::loop>("loop");
}

// `transitions` is the flat list as written in the file; the per-state and any-state lists hold
// positions in it.
void engine::AnimatorController::Layer::ReflectRecord(RecordFields<Layer>& f) {
    f.Add<&Layer::name>("name")
        .Add<&Layer::defaultState>("defaultState")
        .Add<&Layer::states>("states")
        .Add<&Layer::transitions>("transitions");
}
