/*
 * Scales a transform over several frames. Scaling() wraps the reference in a Ref and passes it to
 * the coroutine, which takes its parameters by value so that they outlive the caller's.
 */
#include "game/foundation/TransformExtension.h"

#include <algorithm>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

// Holds the transform by Ref, taken before the caller's reference can go stale, so a transform
// destroyed mid-way is noticed instead of dangling.
engine::Routine Scale(engine::Ref<engine::Transform> transform, glm::vec3 scale, engine::AnimationCurve curve,
                      float speed, std::function<void()> done) {
    if (!transform) co_return;
    const glm::vec3 start = transform->LocalScale();
    float progress = 0.0f;
    while (true) {
        // Checked again after each wait, because the transform may go away between frames; done is
        // then not called.
        if (!transform) co_return;
        const float k = std::clamp(curve.Evaluate(progress), 0.0f, 1.0f);
        // Blends from the captured start: going from 1 to 3 with k at 0.25 gives 1.5.
        transform->SetLocalScale(start + (scale - start) * k);
        co_await engine::NextFrame{};
        // With speed 2 the run takes about 0.5 seconds of game time.
        progress += engine::Time::DeltaTime() * speed;
        if (progress >= 1.0f) {
            if (done) done();
            co_return;
        }
    }
}

}  // namespace

engine::Routine TransformExtension::Scaling(engine::Transform& transform, const glm::vec3& scale,
                                            const engine::AnimationCurve& curve, float speed,
                                            std::function<void()> done) {
    return Scale(engine::Ref<engine::Transform>(&transform), scale, curve, speed, std::move(done));
}
