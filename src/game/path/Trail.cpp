/*
 * Closes a line by narrowing it: Destroy starts a routine that scales both end widths by a share
 * falling from 1 to 0, then removes the object.
 */
#include "game/path/Trail.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/Cloner.h"

void Trail::OnCreated() {
    _trailLine = GetComponent<engine::TrailRenderer>();
}

void Trail::Destroy() {
    StartRoutine(Closing());
}

engine::Routine Trail::Closing() {
    // Read once before the loop, so each share applies to the original width and the shrinking
    // does not compound.
    const float startWidth = _trailLine->StartWidth();
    const float endWidth = _trailLine->EndWidth();
    float share = 1.0f;
    while (share > 0.0f) {
        _trailLine->SetStartWidth(startWidth * share);
        _trailLine->SetEndWidth(endWidth * share);
        co_await engine::NextFrame{};
        share -= engine::Time::DeltaTime();
    }
    engine::Destroy(&GetGameObject());
}

INK_REGISTER(Trail)
