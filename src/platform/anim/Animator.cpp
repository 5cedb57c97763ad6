/*
 * Runs a controller's state machines for one object, poses it and delivers clip events. Bind ties
 * the runtime state to the current controller on demand, with one entry in _layers per layer and
 * one in _values per parameter, so the controller's indices fit both directly. Each Advance lets
 * every layer take at most one transition, moves its time and collects the crossed events. It then
 * applies the poses, and only after that calls the event handlers.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/anim/AnimationEvents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {

using Type = AnimatorParameterType;

// Bools and triggers share their storage, so the game may set either kind by either call.
bool SameKind(Type a, Type b) {
    auto boolLike = [](Type t) { return t == Type::Bool || t == Type::Trigger; };
    return a == b || (boolLike(a) && boolLike(b));
}

const char* KindName(Type type) {
    switch (type) {
    case Type::Float:
        return "a float";
    case Type::Int:
        return "an int";
    default:
        return "a bool or trigger";
    }
}

// A looping state's time keeps counting passes, so an exit time of 2.5 is reached halfway through
// the third pass. Without looping the same exit time is reached at 1.
bool ExitReached(const AnimatorController::State& state, float time, float exitTime) {
    // A state that does not loop holds at 1, so a later exit time means its end.
    return time >= (state.loop ? exitTime : std::min(exitTime, 1.0f));
}

/// Where in its clip (0 to 1) a state stands at a normalized time.
float ClipPhase(const AnimatorController::State& state, float time) {
    // A looping time of 2.25 gives 0.25, and exactly 1 gives 0, the start of the next pass. A
    // state that does not loop stays at 1, its last frame.
    return state.loop ? time - std::floor(time) : std::min(time, 1.0f);
}

// Bounds the work of one advance when a short looping clip is played absurdly fast.
constexpr float kMaxPassesPerAdvance = 64.0f;

}  // namespace

void Animator::SetController(AnimatorController* controller) {
    _controller = controller;
    Bind();
}

// Restarts only when the controller differs from the one last bound, so calling it before every
// access costs just a comparison. Losing the controller counts as a change too and empties the
// runtime state.
bool Animator::Bind() const {
    const AnimatorController* controller = _controller.Get();
    if (controller == _bound) return controller != nullptr;
    _bound = controller;
    Restart();
    return controller != nullptr;
}

// Puts each layer in its default state at time 0 and each parameter at its default. Layers start
// fresh, so that events at the very start of a clip are still due.
void Animator::Restart() const {
    _layers.clear();
    _values.clear();
    if (!_bound) return;
    for (const AnimatorController::Layer& layer : _bound->Layers())
        _layers.push_back(LayerState{layer.defaultIndex, 0.0f, true});
    for (const AnimatorController::Parameter& p : _bound->Parameters())
        _values.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Each key warns once per animator, so a bad call repeated every frame does not flood the log.
void Animator::Warn(const std::string& key, const std::string& message) const {
    if (std::find(_warned.begin(), _warned.end(), key) != _warned.end()) return;
    _warned.push_back(key);
    Log::Warning(GetGameObject().ToString() + ": " + message);
}

// Null makes the setters do nothing and the getters return false or 0. The pointer leads into
// _values and must not be kept, because Restart refills that vector.
Animator::Value* Animator::Find(std::string_view name, Type kind, const char* call) const {
    if (!Bind()) {
        Warn("", "the animator has no controller");
        return nullptr;
    }
    const int index = _bound->FindParameter(name);
    if (index < 0) {
        // The name alone is the key, so SetBool and GetBool on the same missing parameter share
        // one warning.
        Warn(std::string(name),
             std::string(call) + ": the controller has no parameter '" + std::string(name) + "'");
        return nullptr;
    }
    const Type type = _bound->Parameters()[static_cast<size_t>(index)].type;
    if (!SameKind(type, kind)) {
        Warn(std::string(name), std::string(call) + ": the parameter '" + std::string(name) + "' is " +
                                    KindName(type) + ", not " + KindName(kind));
        return nullptr;
    }
    return &_values[static_cast<size_t>(index)];
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, Type::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, Type::Trigger, "ResetTrigger")) v->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, Type::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, Type::Bool, "GetBool");
    return v && v->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, Type::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, Type::Int, "GetInteger");
    return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, Type::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, Type::Float, "GetFloat");
    return v ? v->f : 0.0f;
}

// Jumps straight to the state without testing transitions or consuming triggers. Only the layer
// where the state was found changes.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int foundLayer = 0;
    int foundState = 0;
    if (!Bind() || !_bound->FindState(stateName, layer, foundLayer, foundState)) {
        Warn("Play " + std::string(stateName) + " on " + std::to_string(layer),
             "Play: no state '" + std::string(stateName) + "' on " +
                 (layer < 0 ? std::string("any layer") : "layer " + std::to_string(layer)));
        return;
    }
    const AnimatorController::State& state =
        _bound->Layers()[static_cast<size_t>(foundLayer)].states[static_cast<size_t>(foundState)];
    LayerState& ls = _layers[static_cast<size_t>(foundLayer)];
    ls.state = foundState;
    // A looping state may start in a later pass: 2.25 is a quarter into the third. Otherwise the
    // start is held within 0 to 1.
    ls.time = state.loop ? std::max(normalizedTime, 0.0f) : std::clamp(normalizedTime, 0.0f, 1.0f);
    // Makes an event exactly at the starting time due on the next step.
    ls.fresh = true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!Bind() || layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const LayerState& ls = _layers[static_cast<size_t>(layer)];
    return AnimatorStateInfo(
        _bound->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)], ls.time);
}

int Animator::LayerCount() const {
    return Bind() ? _bound->LayerCount() : 0;
}

const std::string& Animator::GetLayerName(int layer) const {
    // The result is a reference, so the empty name must outlive the call.
    static const std::string none;
    if (!Bind() || layer < 0 || layer >= _bound->LayerCount()) return none;
    return _bound->Layers()[static_cast<size_t>(layer)].name;
}

const std::vector<AnimatorController::Parameter>& Animator::Parameters() const {
    static const std::vector<AnimatorController::Parameter> none;
    return Bind() ? _bound->Parameters() : none;
}

// Relies on parameterIndex being valid for the bound controller, as it is not checked here.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const auto index = static_cast<size_t>(condition.parameterIndex);
    const Value& v = _values[index];
    // Ints are compared as floats, which represent whole numbers exactly up to 16777216.
    const float number = _bound->Parameters()[index].type == Type::Int ? static_cast<float>(v.i) : v.f;
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return v.b;
    case AnimatorConditionMode::IfNot:
        return !v.b;
    case AnimatorConditionMode::Greater:
        return number > condition.threshold;
    case AnimatorConditionMode::Less:
        return number < condition.threshold;
    case AnimatorConditionMode::Equals:
        return number == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return number != condition.threshold;
    }
    return false;
}

// Transitions from any state are tried before the current state's own, and the first that passes
// in list order wins. At most one is taken per call, so a chain of states needs a frame for each
// step.
void Animator::TakeTransition(const AnimatorController::Layer& layer, LayerState& ls) {
    const AnimatorController::State& current = layer.states[static_cast<size_t>(ls.state)];
    auto passes = [&](const AnimatorController::Transition& t) {
        // The exit time and all conditions must hold together. With no conditions the exit time
        // alone decides, and with neither the transition passes at once.
        if (t.hasExitTime && !ExitReached(current, ls.time, t.exitTime)) return false;
        for (const AnimatorController::Condition& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    const AnimatorController::Transition* chosen = nullptr;
    for (int i : layer.anyStateTransitions) {
        const AnimatorController::Transition& t = layer.transitions[static_cast<size_t>(i)];
        // Otherwise a bool condition would restart its state on every frame.
        if (t.toIndex == ls.state && !t.canTransitionToSelf) continue;
        if (passes(t)) {
            chosen = &t;
            break;
        }
    }
    for (size_t k = 0; !chosen && k < current.transitions.size(); ++k) {
        const AnimatorController::Transition& t =
            layer.transitions[static_cast<size_t>(current.transitions[k])];
        if (passes(t)) chosen = &t;
    }
    if (!chosen) return;
    // Only the taken transition uses up its triggers; those of transitions that failed stay set.
    // Parameters are shared by the layers, so a later layer in the same Advance already sees the
    // trigger as false.
    for (const AnimatorController::Condition& c : chosen->conditions)
        if (_bound->Parameters()[static_cast<size_t>(c.parameterIndex)].type == Type::Trigger)
            _values[static_cast<size_t>(c.parameterIndex)].b = false;
    ls.state = chosen->toIndex;
    ls.time = 0.0f;
    ls.fresh = true;
}

// Moves the layer's time and adds each clip event passed on the way to _crossed. Nothing is called
// here, because handlers could change the layers while Advance is still walking them.
void Animator::MoveTime(const AnimatorController::Layer& layer, LayerState& ls, float deltaTime) {
    const AnimatorController::State& state = layer.states[static_cast<size_t>(ls.state)];
    const AnimationClip* clip = state.clip.Get();
    const float length = clip ? clip->Length() : 1.0f;
    // Turns seconds into passes of the clip: 0.5 seconds at speed 1 in a 2 second clip is a step
    // of 0.25. A state without a clip counts as 1 second long, and a negative animator speed
    // counts as 0.
    const float step =
        std::min(deltaTime * std::max(_speed, 0.0f) * state.speed / length, kMaxPassesPerAdvance);
    if (!(step > 0.0f)) return;  // nothing was crossed; events at a fresh state's start stay due
    const float from = ls.time;
    const float to = state.loop ? from + step : std::min(from + step, 1.0f);
    const bool fresh = ls.fresh;
    ls.time = to;
    ls.fresh = false;
    if (!clip) return;
    // An event at phase e sits at e + k for every pass k; a fresh state also owes the ones at `from`.
    const float lastPass = state.loop ? std::floor(to) : 0.0f;
    // Going from 0.9 to 2.1 covers passes 0, 1 and 2. An event at 0.5 then sits at 0.5, 1.5 and
    // 2.5, and only 1.5 was crossed.
    for (float pass = state.loop ? std::floor(from) : 0.0f; pass <= lastPass; pass += 1.0f)
        for (const AnimationClip::Event& e : clip->Events()) {
            const float at = pass + e.time;
            // The start is excluded and the end included, so an event exactly on the border of two
            // steps fires once. The pointers lead into the clip's own event list, which must stay
            // unchanged until delivery.
            if ((fresh ? at >= from : at > from) && at <= to) _crossed.push_back(&e);
        }
}

void Animator::Pose(HumanoidSkeleton& skeleton) const {
    std::array<glm::vec3, kHumanBoneCount> positions;
    std::array<glm::quat, kHumanBoneCount> rotations;
    // Starts from the rest pose because sampling leaves bones without keys untouched; otherwise
    // they would hold unset values.
    for (size_t b = 0; b < kHumanBoneCount; ++b) {
        positions[b] = skeleton.RestPosition(static_cast<HumanBone>(b));
        rotations[b] = skeleton.RestRotation(static_cast<HumanBone>(b));
    }
    // Later layers override the bones they key.
    for (size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorController::State& state =
            _bound->Layers()[l].states[static_cast<size_t>(_layers[l].state)];
        const AnimationClip* clip = state.clip.Get();
        if (!clip) continue;
        const float seconds = ClipPhase(state, _layers[l].time) * clip->Length();
        // A generic clip has empty bone lists, so it changes nothing here.
        for (size_t b = 0; b < kHumanBoneCount; ++b) {
            clip->SampleRotation(static_cast<HumanBone>(b), seconds, rotations[b]);
            clip->SamplePosition(static_cast<HumanBone>(b), seconds, positions[b]);
        }
    }
    skeleton.ApplyPose(positions, rotations);
}

void Animator::PoseObjects() {
    _objects.BeginPose();
    for (size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorController::State& state =
            _bound->Layers()[l].states[static_cast<size_t>(_layers[l].state)];
        // Humanoid clips have no channels and so nothing to give to objects.
        if (const AnimationClip* clip = state.clip.Get(); clip && clip->Generic())
            _objects.Sample(*clip, ClipPhase(state, _layers[l].time) * clip->Length());
    }
    _objects.ApplyPose();
}

void Animator::Advance(float deltaTime) {
    if (!Bind()) return;
    _crossed.clear();
    for (size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorController::Layer& layer = _bound->Layers()[l];
        // The transition comes before the time step, so a state just entered already moves by this
        // frame's deltaTime.
        TakeTransition(layer, _layers[l]);
        MoveTime(layer, _layers[l], deltaTime);
    }
    // The skeleton is kept once found. While there is none the search repeats each frame, so one
    // added later is picked up.
    if (!_skeleton) _skeleton = GetComponent<HumanoidSkeleton>();
    if (HumanoidSkeleton* skeleton = _skeleton.Get()) Pose(*skeleton);
    // Bound again only when the controller is another than the one the objects were bound for.
    if (!_objects.BoundTo(_bound)) _objects.Bind(GetGameObject(), _bound);
    if (!_objects.Empty()) PoseObjects();
    // Handlers may change this animator (Play, parameters, even disable it); the events already
    // crossed are still delivered while it stays active.
    for (size_t i = 0; i < _crossed.size() && IsActiveAndEnabled(); ++i)
        AnimationEvents::Dispatch(GetGameObject(), *_crossed[i]);
}

void Animator::OnActivated() {
    // Remembered so that OnDeactivated leaves the same system this animator joined.
    _system = &World::Current().GetSystem<AnimationSystem>();
    _system->Add(*this);
}

void Animator::OnDeactivated() {
    if (_system) _system->Remove(*this);
    _system = nullptr;
    // Done now rather than on the next activation, so parameters set while it is away still count.
    if (_restartOnActivation) Restart();
}

// Binds the source first, so that its layers and values match its current controller. Copying
// _bound along with them lets the copy carry on in the same states and times, as its own Bind then
// sees no change of controller.
void Animator::OnCopied(const Component& source) {
    const auto& original = static_cast<const Animator&>(source);
    original.Bind();
    _bound = original._bound;
    _layers = original._layers;
    _values = original._values;
    // Rest poses are taken over only if the source has bound its objects for this controller.
    // Otherwise the copy binds its own in its first Advance.
    if (original._objects.BoundTo(_bound)) {
        _objects.Bind(GetGameObject(), _bound);
        _objects.TakeRestPoses(original._objects);
    }
}

}  // namespace engine

INK_REGISTER(engine::Animator)

void engine::Animator::Reflect(FieldList<Animator>& f) {
    // Only the settings are listed; the running state reaches a copy through OnCopied.
    f.Add("_controller", &Animator::_controller)
        .Add("_speed", &Animator::_speed)
        .Add("_restartOnActivation", &Animator::_restartOnActivation);
}
