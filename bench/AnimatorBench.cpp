/*
 * Times AnimationSystem::LateFrame by itself over two groups of animators, so game logic and
 * physics steps stay out of the figure. Each benchmark loads its controller, fills a World of its
 * own with kAnimators objects and then calls nothing but LateFrame in the timed loop. Both report
 * animator updates as items, which makes their rates directly comparable.
 */
#include <benchmark/benchmark.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"

// The animators' share of a frame: every active animator takes its transitions, moves its time and
// writes its pose. Thirty running humanoids is a crowded level; thirty start hints (objects moved by
// name) measure the generic path against it.

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAnimators = 30;

void BM_AnimatorHumanoids(benchmark::State& state) {
    Log::SetMinimumEchoLevel(LogLevel::Error);
    World world;
    auto* controller = Assets::Load<AnimatorController>("Animation/Humanoid");
    // A missing controller skips the benchmark with an error before the loop, rather than timing
    // animators that have nothing to play.
    if (!controller) {
        state.SkipWithError("Animation/Humanoid does not load");
        return;
    }
    for (int i = 0; i < kAnimators; ++i) {
        GameObject* body = GameObject::Create("Body");
        HumanoidSkeleton::BuildStandard(*body);
        auto* animator = body->AddComponent<Animator>();
        animator->SetController(controller);
        animator->SetBool("Run", true);
    }
    AnimationSystem& animation = world.GetSystem<AnimationSystem>();
    for (auto _ : state) animation.LateFrame(kFrame);
    // Items are animators, not frames: 1000 iterations count as 30000 items.
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_AnimatorHumanoids);

void BM_AnimatorObjects(benchmark::State& state) {
    Log::SetMinimumEchoLevel(LogLevel::Error);
    World world;
    auto* controller = Assets::Load<AnimatorController>("Animation/UI/StartHint");
    if (!controller) {
        state.SkipWithError("Animation/UI/StartHint does not load");
        return;
    }
    // Create takes no world argument, so the World above has to exist before these objects are
    // made.
    for (int i = 0; i < kAnimators; ++i) {
        GameObject* hint = GameObject::Create("InputRange");
        GameObject::Create("Ring", &hint->GetTransform());
        GameObject::Create("Knob", &hint->GetTransform());
        hint->AddComponent<Animator>()->SetController(controller);
    }
    AnimationSystem& animation = world.GetSystem<AnimationSystem>();
    for (auto _ : state) animation.LateFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_AnimatorObjects);

}  // namespace
