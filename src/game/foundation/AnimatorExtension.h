#pragma once

#include <span>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

/// Operations on the animators of flow-aware objects and on those of their preview copies.
class AnimatorExtension {
public:
    AnimatorExtension() = delete;

    /// Sets the playback speed of every animator.
    static void SetSpeed(std::span<const engine::Ref<engine::Animator>> animators, float speed);

    /// Makes each `secondAnimator[i]` play what `firstAnimator[i]` plays. Lists of different lengths
    /// can't be paired, so that is logged as an error and nothing is played.
    static void Synchronize(std::span<const engine::Ref<engine::Animator>> secondAnimator,
                            std::span<const engine::Ref<engine::Animator>> firstAnimator);

    /// Makes `secondAnimator` play, from the same normalized time, the first state of
    /// `firstAnimator` (layers from 0 up) that is named after one of its controller's clips. Animators
    /// with different controllers are logged as an error but synchronized anyway, as far as their
    /// state names agree.
    static void Synchronize(engine::Animator& secondAnimator, const engine::Animator& firstAnimator);

    /// Whether the current state of some layer carries `tag`. An animator whose controller plays no
    /// clip at all is never playing anything.
    static bool CheckPlayingAnimation(const engine::Animator& animator, std::string_view tag);

    /// Seconds of the first clip of the animator's controller called `clipName`; 0 if there is none.
    static float GetTime(const engine::Animator& animator, std::string_view clipName);
};
