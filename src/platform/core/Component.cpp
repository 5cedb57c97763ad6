#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

INK_REGISTER(engine::Component)

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) return;
    if (enabled)
        World::Current().ActivateComponent(*this);
    else
        World::Current().DeactivateComponent(*this, false);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    World& world = World::Current();
    return world.Routines().Start(*this, std::move(routine), world.GetClock().time);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) World::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_routineCount) World::Current().Routines().StopAll(*this);
}

}  // namespace engine
