/*
 * Holds what game code asks of an agent, while NavMeshSystem does the walking. Setters only store
 * values and raise flags, which the system picks up in its next physics step. Queries read the
 * live crowd agent when there is one and otherwise fall back on state carried over from a copy.
 * _system is set only between activation and removal.
 */
#include "platform/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// The system keeps a raw pointer to the agent, so it must be taken off the list. RemoveAgent
// clears _system, which makes this a no-op after OnDeactivated.
NavMeshAgent::~NavMeshAgent() {
    if (_system) _system->RemoveAgent(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
    // Needs no ParametersChanged: Prepare reads _speed every step and sets the crowd's top speed
    // from it.
    _speed = speed;
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = acceleration;
    ParametersChanged();
}

void NavMeshAgent::SetRadius(float radius) {
    // The crowd gets this clamped to 0.01 to 1, so a radius of 2 steers as 1 while Radius() still
    // returns 2.
    _radius = radius;
    ParametersChanged();
}

// Only records the request; Steer looks up the mesh point in the next physics step. Of several
// calls between steps the last one counts, and true does not mean the point can be reached.
bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    if (!_system) return false;
    _destination = destination;
    _hasDestination = true;
    _destinationChanged = true;
    return true;
}

glm::vec3 NavMeshAgent::Destination() const {
    if (_hasDestination) return _destination;
    if (const Rigidbody* body = _body.Get()) return body->Position();
    return GetTransform().Position();
}

bool NavMeshAgent::IsOnNavMesh() const {
    const dtCrowdAgent* a = _system ? _system->CrowdAgentOf(*this) : nullptr;
    return a && a->state != DT_CROWDAGENT_STATE_INVALID;
}

glm::vec3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* a = _system ? _system->CrowdAgentOf(*this) : nullptr;
    if (!a) return _hasCarried ? _carried.velocity : glm::vec3(0.0f);
    return glm::vec3(a->vel[0], a->vel[1], a->vel[2]);
}

int NavMeshAgent::PathPolygonCount() const {
    const dtCrowdAgent* a = _system ? _system->CrowdAgentOf(*this) : nullptr;
    if (!a) return _hasCarried && _carried.hasPath ? static_cast<int>(_carried.path.size()) : 0;
    // Counts only once a path search has succeeded, so the result is 0 while one is still running.
    return a->targetState == DT_CROWDAGENT_TARGET_VALID ? a->corridor.getPathCount() : 0;
}

void NavMeshAgent::OnActivated() {
    // The body is looked up only here; a Rigidbody added later is not used until the agent is
    // activated again.
    _body = GetComponent<Rigidbody>();
    World::Current().GetSystem<NavMeshSystem>().AddAgent(*this);
}

void NavMeshAgent::OnDeactivated() {
    if (_system) _system->RemoveAgent(*this);
    _hasDestination = false;
    _destinationChanged = false;
    _hasCarried = false;
}

// An active original is captured live; one still waiting to join passes on the state it was itself
// carrying. _destinationChanged is not copied because Join sets it, planning afresh if the carried
// path does not fit.
void NavMeshAgent::OnCopied(const Component& source) {
    const auto& original = static_cast<const NavMeshAgent&>(source);
    _destination = original._destination;
    _requested = original._requested;
    _hasDestination = original._hasDestination;
    if (original._system) {
        original._system->Capture(original, _carried);
        _hasCarried = true;
    } else if (original._hasCarried) {
        _carried = original._carried;
        _hasCarried = true;
    }
}

}  // namespace engine

INK_REGISTER(engine::NavMeshAgent)

void engine::NavMeshAgent::Reflect(FieldList<NavMeshAgent>& f) {
    // Only the tuning fields are listed; destination, path and velocity reach a copy through
    // OnCopied.
    f.Add("_speed", &NavMeshAgent::_speed)
        .Add("_acceleration", &NavMeshAgent::_acceleration)
        .Add("_stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Add("_radius", &NavMeshAgent::_radius)
        .Add("_height", &NavMeshAgent::_height)
        .Add("_updateRotation", &NavMeshAgent::_updateRotation);
}
