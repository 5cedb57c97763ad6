#pragma once

#include <cstdint>
#include <vector>

#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class NavMeshSystem;
class Rigidbody;

/// Walks its object over the navigation mesh towards a destination, steering round the other agents
/// of its layer with Detour's crowd.
///
/// The agent moves the rigid body on its object (move-position, so triggers and contacts see the
/// walk) or, without one, the transform. Horizontally it goes where the crowd puts it; vertically a
/// dynamic body is left to the physics (it stands on the floor it is put over), while a kinematic
/// body or a bare transform keeps the height it had above the mesh when the agent joined it.
///
/// Time: the crowd steps with the physics step, in the engine's clock, and never scales the speed
/// it is given. Game code that runs an agent in a slowed world gives it a slowed speed; lowering the
/// speed takes effect at once (the agent does not coast on at its old pace), and an agent of speed 0
/// stands where it is, even when its neighbours press on it.
///
/// Only agents on the same layer steer round each other: agents on different layers (a preview
/// copy's and its original's) pass through one another as if alone.
///
/// Switching the component off takes the agent off the mesh and forgets its destination; switching
/// it on puts it back where its body stands. A copy made by Instantiate carries on with its
/// original's speed, destination, path and velocity.
class NavMeshAgent final : public Component {
    INK_OBJECT(NavMeshAgent, Component)

public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    /// Top speed, world units per second of the engine's clock.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    /// How quickly the agent changes its velocity, units per second squared.
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    /// The agent brakes to a stop once it is this close to its destination (straight-line, across
    /// the ground).
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// The room the agent keeps from other agents.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    /// Whether the agent turns its body to face where it walks; off when game code turns it.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    /// Walks to the mesh point nearest `destination`. Called every physics step with a target that
    /// moves a little each time, it keeps the path it has and stretches its end; a jump of the target
    /// plans the way afresh. False while the agent is switched off (nothing is remembered).
    bool SetDestination(const glm::vec3& destination);
    /// The destination last given, or the agent's own position when it has none.
    glm::vec3 Destination() const;
    bool HasDestination() const { return _hasDestination; }
    /// Whether the agent is on the mesh and moved by the crowd.
    bool IsOnNavMesh() const;
    /// The agent's velocity on the mesh.
    glm::vec3 Velocity() const;
    /// The polygons of the way still ahead, from the one the agent stands on; empty without a path.
    int PathPolygonCount() const;

    static void Reflect(FieldList<NavMeshAgent>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Takes the original's destination, path and velocity, to join the crowd with them.
    void OnCopied(const Component& source) override;

private:
    friend class NavMeshSystem;

    /// What an agent carries from one crowd to another (a copy's first step, a change of layer).
    struct Carried {
        glm::vec3 velocity{0.0f};
        glm::vec3 target{0.0f};
        dtPolyRef targetRef = 0;
        bool hasPath = false;
        std::vector<dtPolyRef> path;  // from the polygon under the agent to the target's
    };

    void ParametersChanged() { _parametersChanged = true; }

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    bool _updateRotation = true;

    // Runtime, owned by the navigation system.
    NavMeshSystem* _system = nullptr;  // set while active
    Ref<Rigidbody> _body;
    int32_t _index = -1;       // position in the system's agent list
    int _crowdLayer = -1;      // layer of the crowd the agent is in, -1 when in none
    int _crowdIndex = -1;      // the agent's slot in that crowd
    uint32_t _crowdBuild = 0;  // mesh build the crowd slot belongs to
    glm::vec3 _destination{0.0f};
    glm::vec3 _requested{0.0f};  // the target of the last full path request
    bool _hasDestination = false;
    bool _destinationChanged = false;
    bool _parametersChanged = true;
    bool _warnedOffMesh = false;
    float _baseOffset = 0.0f;  // height of the object above the mesh when it joined the crowd
    glm::vec3 _written{0.0f};  // where the agent last put its body
    glm::vec3 _before{0.0f};   // its place on the mesh before this step's crowd update
    bool _hasWritten = false;
    Carried _carried;  // filled while the agent waits to join a crowd with a copied state
    bool _hasCarried = false;
};

}  // namespace engine
