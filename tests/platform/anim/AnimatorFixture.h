#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace anim_test {

/// Frames of 1/8 s: sums of them are exact in floating point, so times compare exactly.
inline constexpr float kFrame = 0.125f;

/// A small graph over two clips, written into the test's assets folder.
///
/// "Test/Loop" lasts 1 s (event "Tick" at 0.5; keys the left upper arm and the pelvis position);
/// "Test/Once" lasts 0.5 s (events Begin at 0, Middle at 0.5 with 2.5, Say at 0.75 with "hi",
/// End at 1 with 7; keys the head). Layer "Base" starts in Idle; layer "Upper" in an empty state.
void WriteTestGraph(const testing_support::TestAssets& files);

/// A world with one object carrying an animator that runs "Test/Graph".
class AnimatorFixture : public ::testing::Test {
protected:
    testing_support::TestAssets files;
    bool written = (WriteTestGraph(files), true);
    engine::World world;
    engine::GameObject* object = engine::GameObject::Create("Animated");
    engine::Animator* animator = AddAnimator(*object);

    static engine::Animator* AddAnimator(engine::GameObject& target) {
        auto* a = target.AddComponent<engine::Animator>();
        a->SetController(engine::Assets::Load<engine::AnimatorController>("Test/Graph"));
        return a;
    }
    void Frames(int count) { world.Step(count, kFrame); }
    std::string State(int layer = 0) const { return animator->GetCurrentStateInfo(layer).ShortName(); }
    float Time(int layer = 0) const { return animator->GetCurrentStateInfo(layer).NormalizedTime(); }
};

}  // namespace anim_test
