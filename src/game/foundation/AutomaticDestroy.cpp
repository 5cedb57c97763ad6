/*
 * Schedules the removal of the whole scene object once, on creation, so the lifetime must be set
 * by then.
 */
#include "game/foundation/AutomaticDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"

void AutomaticDestroy::OnCreated() {
    engine::Destroy(&GetGameObject(), _lifeTime);
}

INK_REGISTER(AutomaticDestroy)

void AutomaticDestroy::Reflect(engine::FieldList<AutomaticDestroy>& f) {
    f.Add("_lifeTime", &AutomaticDestroy::_lifeTime);
}
