#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"
#include "platform/scene/Asset.h"

namespace engine {

/// The kind of an animator parameter. A trigger is a bool that the transition using it clears.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// How a transition condition tests its parameter: If / IfNot for bools and triggers, the others
/// against the condition's threshold for ints and floats.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// In data files the mode is written by its name: "mode": "Greater".
template <>
struct FieldTraits<AnimatorConditionMode> {
    static bool Load(AnimatorConditionMode& v, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static void Copy(AnimatorConditionMode& d, const AnimatorConditionMode& s, const CopyContext&) { d = s; }
};

/// The animation graph an Animator runs: parameters, and layers of states that play clips, joined by
/// transitions that fire on parameter conditions and on exit times.
///
/// A data asset ("Animation/Humanoid"), one object per path for the run, so two animators use the
/// same controller exactly when their Controller() pointers are equal. The format is described in
/// docs/animation-format.md.
class AnimatorController : public Asset {
    INK_OBJECT(AnimatorController, Asset)

public:
    /// The name a transition gives as its source to leave from whatever state is current.
    static constexpr std::string_view kAnyState = "Any State";

    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };

    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
        int parameterIndex = -1;  ///< Set by Validate.

        static void ReflectRecord(RecordFields<Condition>& f);
    };

    /// An instant switch to `to`, when all conditions hold and, with `hasExitTime`, once the current
    /// state's normalized time has reached `exitTime`. `duration` is accepted and ignored.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        /// For transitions from any state: whether it may restart the state it leads to.
        bool canTransitionToSelf = false;
        int toIndex = -1;  ///< Set by Validate.

        static void ReflectRecord(RecordFields<Transition>& f);
    };

    struct State {
        std::string name;
        std::string tag;
        Ref<AnimationClip> clip;  ///< None for an empty state, which poses nothing and lasts a second.
        float speed = 1.0f;
        bool loop = false;
        std::string fullName;          ///< "Layer.State", set by Validate.
        std::vector<int> transitions;  ///< Indices into the layer's transitions leaving this state.

        static void ReflectRecord(RecordFields<State>& f);
        /// Seconds one pass of the state takes at animator speed 1.
        float Length() const;
    };

    struct Layer {
        std::string name;
        std::string defaultState;  ///< Empty: the first state.
        std::vector<State> states;
        std::vector<Transition> transitions;
        int defaultIndex = 0;                  ///< Set by Validate.
        std::vector<int> anyStateTransitions;  ///< Set by Validate, in file order.

        static void ReflectRecord(RecordFields<Layer>& f);
        /// The state with this short name, or -1.
        int FindState(std::string_view stateName) const;
    };

    static void Reflect(FieldList<AnimatorController>& f);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    /// The parameter with this name, or -1.
    int FindParameter(std::string_view name) const;
    const std::vector<Layer>& Layers() const { return _layers; }
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Every clip the states play, each once: layers in order, their states in order.
    const std::vector<const AnimationClip*>& Clips() const { return _clips; }

    /// Finds a state by "Layer.State" or by its short name, on `layer` or (with -1) on the first
    /// layer that has it. False when there is none.
    bool FindState(std::string_view name, int layer, int& foundLayer, int& foundState) const;

    bool Validate(std::string& error) override;

private:
    bool ValidateLayer(Layer& layer, std::string& error);
    bool ValidateTransition(const Layer& layer, Transition& transition, std::string& error);

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<const AnimationClip*> _clips;
};

/// A parameter is {"name": "Run", "type": "Bool", "default": false}; "default" is optional.
template <>
struct FieldTraits<AnimatorController::Parameter> {
    static bool Load(AnimatorController::Parameter& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error);
    static void Copy(AnimatorController::Parameter& d, const AnimatorController::Parameter& s,
                     const CopyContext&) {
        d = s;
    }
};

}  // namespace engine
