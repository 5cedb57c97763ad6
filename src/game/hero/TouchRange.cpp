/*
 * Listens to the touch area while active and sets the animator's "Stop" trigger on each finger
 * down. Either reference may be empty, in which case nothing happens.
 */
#include "game/hero/TouchRange.h"

void TouchRange::OnActivated() {
    if (UITouchArea* range = _range.Get()) range->TouchDown.Subscribe(this, &TouchRange::OnTouchDown);
}

void TouchRange::OnDeactivated() {
    if (UITouchArea* range = _range.Get()) range->TouchDown.Unsubscribe(this, &TouchRange::OnTouchDown);
}

void TouchRange::OnTouchDown(const glm::vec3&) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Stop");
}

INK_REGISTER(TouchRange)

void TouchRange::Reflect(engine::FieldList<TouchRange>& f) {
    f.Add("_range", &TouchRange::_range).Add("_animator", &TouchRange::_animator);
}
