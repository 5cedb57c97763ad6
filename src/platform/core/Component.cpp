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
    // While an object is coming to life its components are created and activated one by one, so
    // code running there can reach a sibling that is not created or not activated yet: creation
    // still comes first, and a component that never became active is not deactivated.
    if (enabled) {
        if (!_created) {
            _created = true;
            OnCreated();
        }
        if (_enabled && !_active && _gameObject->ActiveInHierarchy()) World::Current().ActivateComponent(*this);
    } else if (_active) {
        World::Current().DeactivateComponent(*this, false);
    }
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
