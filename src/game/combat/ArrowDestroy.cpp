/*
 * Ends an arrow's life by contact or by age. Contact comes through the arrow's Trigger event while
 * this component is active; age builds up in `_time` frame by frame.
 */
#include "game/combat/ArrowDestroy.h"

#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/Time.h"
#include "platform/scene/Cloner.h"

void ArrowDestroy::OnActivated() {
    if (Arrow* arrow = _arrow.Get()) arrow->Trigger.Subscribe(this, &ArrowDestroy::OnTrigger);
}

void ArrowDestroy::OnDeactivated() {
    if (Arrow* arrow = _arrow.Get()) arrow->Trigger.Unsubscribe(this, &ArrowDestroy::OnTrigger);
}

void ArrowDestroy::OnFrame() {
    const Arrow* arrow = _arrow.Get();
    if (!arrow) return;
    // At a TimeScale of 0.5 a `_lifeTime` of 2 lasts 4 seconds of frame time.
    _time += engine::Time::DeltaTime() * PhysicalEnvironment::GetFlow(arrow->PhysicalFlow()).TimeScale;
    // A `_lifeTime` left at 0 ends the arrow on its first counted frame.
    if (_lifeTime <= _time) engine::Destroy(&GetGameObject());
}

void ArrowDestroy::OnTrigger(engine::Collider&) {
    if (Arrow* arrow = _arrow.Get()) engine::Destroy(&arrow->GetGameObject());
}

INK_REGISTER(ArrowDestroy)

void ArrowDestroy::Reflect(engine::FieldList<ArrowDestroy>& f) {
    f.Add("_arrow", &ArrowDestroy::_arrow)
        .Add("_lifeTime", &ArrowDestroy::_lifeTime)
        .Add("_time", &ArrowDestroy::_time, engine::CopiedOnly);
}
