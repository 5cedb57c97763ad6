#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedObjects.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class AnimationSystem;
class HumanoidSkeleton;

/// Plays an AnimatorController on its object.
///
/// While active it advances once per frame, after all per-frame work and before drawing, by the
/// frame's delta time times Speed(): on each layer it first takes the first transition whose
/// conditions hold (transitions from any state before those of the current state; a trigger is
/// cleared by the transition that uses it), then moves the state's normalized time on, then
/// writes the pose: humanoid clips into a HumanoidSkeleton on the same object, if there is one,
/// generic clips into the objects below it that they name. Last it calls the handlers of the clip
/// events crossed (see AnimationEvents). A disabled animator keeps its state and stands still,
/// unless it restarts on activation: then it is back in its default states, with the parameters'
/// default values, every time it becomes active again (an interface hint that plays anew at every
/// showing of its window).
///
/// Parameters and states are named as in the controller; asking for a name the controller lacks
/// logs a warning (once per name) and does nothing. Bools and triggers answer to either kind of
/// call. Copying the object copies the current state of every layer, its time and the parameters.
class Animator : public Component {
    INK_OBJECT(Animator, Component)

public:
    static void Reflect(FieldList<Animator>& f);

    /// The controller asset; animators with the same one have equal pointers here.
    AnimatorController* Controller() const { return _controller.Get(); }
    /// Switching the controller starts afresh: default states at time 0, default parameter values.
    void SetController(AnimatorController* controller);

    /// Playback speed, a factor on the frame's delta time (0 stops the clips; negative counts as 0).
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Whether each activation after a deactivation starts afresh rather than where it stopped.
    bool RestartOnActivation() const { return _restartOnActivation; }
    void SetRestartOnActivation(bool restart) { _restartOnActivation = restart; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Makes the state named "Layer.State" or "State" current on `layer` (-1: the layer that has
    /// it), at `normalizedTime` (kept within 0 and 1 for a state that does not loop). Events at that
    /// very time are called on the next advance.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    /// The current state of a layer; names nothing for a layer the controller lacks.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    int LayerCount() const;
    /// Empty for a layer the controller lacks.
    const std::string& GetLayerName(int layer) const;
    /// The controller's parameters (their declarations; the values are read with Get...).
    const std::vector<AnimatorController::Parameter>& Parameters() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnCopied(const Component& source) override;

private:
    friend class AnimationSystem;

    struct LayerState {
        int state = 0;
        float time = 0.0f;  // normalized
        bool fresh = true;  // entered since the last advance: events at `time` itself are still due
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    /// Advances every layer by `deltaTime` seconds of game time (before Speed()), then poses and
    /// calls events. Called by the AnimationSystem.
    void Advance(float deltaTime);
    /// Makes the runtime state match the controller, starting afresh when it changed.
    bool Bind() const;
    /// Default states at time 0, default parameter values.
    void Restart() const;
    /// The parameter's value slot, or nullptr (with a warning) when the controller lacks it.
    Value* Find(std::string_view name, AnimatorParameterType kind, const char* call) const;
    void Warn(const std::string& key, const std::string& message) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    void TakeTransition(const AnimatorController::Layer& layer, LayerState& state);
    void MoveTime(const AnimatorController::Layer& layer, LayerState& state, float deltaTime);
    void Pose(HumanoidSkeleton& skeleton) const;
    void PoseObjects();

    Ref<AnimatorController> _controller;
    float _speed = 1.0f;
    bool _restartOnActivation = false;

    // Runtime, bound lazily so that parameters can be set before the animator's own creation code.
    mutable const AnimatorController* _bound = nullptr;
    mutable std::vector<LayerState> _layers;
    mutable std::vector<Value> _values;
    mutable std::vector<std::string> _warned;
    std::vector<const AnimationClip::Event*> _crossed;  // reused from advance to advance
    Ref<HumanoidSkeleton> _skeleton;
    AnimatedObjects _objects;
    AnimationSystem* _system = nullptr;
};

}  // namespace engine
