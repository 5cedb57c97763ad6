/*
 * Drives animators and answers questions about them, using the clip list of their controller.
 * Synchronize recognises a state only when it bears the name of a clip, so renaming a state or its
 * clip alone stops that state from being copied. The list form pairs entries by index and hands
 * each pair to the single form; empty references in a list are skipped.
 */
#include "game/foundation/AnimatorExtension.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// "Walker (engine::Animator)": a component's own ToString() has no name to show, while its object's
// name is what tells one animator from another in the log.
std::string ToString(const engine::Animator& animator) {
    return animator.GetGameObject().Name() + " (" + animator.GetType().name + ")";
}

// An empty reference prints as "none" rather than being dropped, so places in the text match
// indexes in the list.
std::string ToString(std::span<const engine::Ref<engine::Animator>> animators) {
    std::string text = "[";
    for (std::size_t i = 0; i < animators.size(); ++i) {
        if (i > 0) text += ", ";
        const engine::Animator* animator = animators[i].Get();
        text += animator ? ToString(*animator) : "none";
    }
    return text + "]";
}

}  // namespace

void AnimatorExtension::SetSpeed(std::span<const engine::Ref<engine::Animator>> animators, float speed) {
    for (const engine::Ref<engine::Animator>& animator : animators)
        if (animator) animator->SetSpeed(speed);
}

void AnimatorExtension::Synchronize(std::span<const engine::Ref<engine::Animator>> secondAnimator,
                                    std::span<const engine::Ref<engine::Animator>> firstAnimator) {
    if (secondAnimator.size() != firstAnimator.size()) {
        engine::Log::Error("Different lenght between " + ToString(secondAnimator) + " and " +
                           ToString(firstAnimator));
        return;
    }
    for (std::size_t i = 0; i < secondAnimator.size(); ++i)
        if (secondAnimator[i] && firstAnimator[i]) Synchronize(*secondAnimator[i], *firstAnimator[i]);
}

void AnimatorExtension::Synchronize(engine::Animator& secondAnimator, const engine::Animator& firstAnimator) {
    if (secondAnimator.Controller() != firstAnimator.Controller())
        engine::Log::Error("No Synchronize between " + ToString(secondAnimator) + " and " +
                           ToString(firstAnimator));
    // The candidate names come from the first animator's controller. Two animators without
    // controllers compare equal above, so they end here with nothing logged.
    const engine::AnimatorController* controller = firstAnimator.Controller();
    if (!controller) return;
    for (int layer = 0; layer < firstAnimator.LayerCount(); ++layer) {
        const engine::AnimatorStateInfo info = firstAnimator.GetCurrentStateInfo(layer);
        // The state info is only asked whether it has a given name, so each clip's name is tried
        // in turn; if none fits, the next layer is tried.
        for (const engine::AnimationClip* clip : controller->Clips()) {
            if (!info.IsName(clip->Name())) continue;
            // The state is addressed as layer name, dot, clip name: a layer "Base" and a clip
            // "Run" give "Base.Run".
            secondAnimator.Play(firstAnimator.GetLayerName(layer) + "." + clip->Name(), layer,
                                info.NormalizedTime());
            // Leaves both loops, so at most one layer is played per call.
            return;
        }
    }
}

bool AnimatorExtension::CheckPlayingAnimation(const engine::Animator& animator, std::string_view tag) {
    const engine::AnimatorController* controller = animator.Controller();
    if (!controller || controller->Clips().empty()) return false;
    for (int layer = 0; layer < animator.LayerCount(); ++layer)
        if (animator.GetCurrentStateInfo(layer).IsTag(tag)) return true;
    return false;
}

float AnimatorExtension::GetTime(const engine::Animator& animator, std::string_view clipName) {
    const engine::AnimatorController* controller = animator.Controller();
    if (!controller) return 0.0f;
    // Names must match exactly, and the first of several equal names wins.
    for (const engine::AnimationClip* clip : controller->Clips())
        if (clip->Name() == clipName) return clip->Length();
    return 0.0f;
}
