#pragma once

#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"

namespace engine {

/// What one layer of an animator plays at the moment it was asked (Animator::GetCurrentStateInfo).
/// Without a controller or layer it names nothing: empty names, time 0, length 0.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(const AnimatorController::State& state, float normalizedTime)
        : _state(&state), _normalizedTime(normalizedTime) {}

    /// "Layer.State".
    const std::string& FullName() const { return _state ? _state->fullName : Empty(); }
    /// The state's own name.
    const std::string& ShortName() const { return _state ? _state->name : Empty(); }
    const std::string& Tag() const { return _state ? _state->tag : Empty(); }
    /// 0 at the start of the state, 1 at the end of its first pass; a looping state goes on counting
    /// (the integer part is the number of passes completed), one that does not loop stays at 1.
    float NormalizedTime() const { return _normalizedTime; }
    /// Seconds one pass of the state takes at animator speed 1.
    float Length() const { return _state ? _state->Length() : 0.0f; }
    bool Loop() const { return _state && _state->loop; }

    /// True for the full "Layer.State" name or the short name.
    bool IsName(std::string_view name) const {
        return _state && (name == _state->fullName || name == _state->name);
    }
    bool IsTag(std::string_view tag) const { return _state && tag == _state->tag; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    const AnimatorController::State* _state = nullptr;
    float _normalizedTime = 0.0f;
};

}  // namespace engine
