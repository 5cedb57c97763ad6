#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

#include "platform/core/WorldSystem.h"
#include "platform/nav/NavMeshAgent.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Scene;

/// How the walkable surface is worked out: the walker's size and reach, and which colliders count.
struct NavMeshSettings {
    float agentRadius = 0.3f;  ///< Paths keep this far from walls.
    float agentHeight = 1.8f;  ///< Lower overhangs block the way.
    float agentClimb = 0.35f;  ///< Higher steps are walls: a 1.2 m wall is an obstacle, a kerb is not.
    float maxSlope = 45.0f;    ///< Degrees; steeper faces are not walked on.
    /// Horizontal resolution of the surface, world units: half the walker's radius, so the walls
    /// are kept off by exactly two cells.
    float cellSize = 0.15f;
    float cellHeight = 0.05f;  ///< Vertical resolution.
    /// Layers whose colliders shape the surface (bit i for layer i); by default "Default" alone,
    /// where level geometry lives.
    std::uint32_t layerMask = 1u;
    /// The surface grid never has more cells than this along either side: a level too large for
    /// `cellSize` is sampled more coarsely, so the build time stays bounded.
    int maxGridCells = 512;
    /// Agents one layer's crowd can hold; more are left standing, with a warning.
    int maxAgents = 128;
};

/// The world's navigation mesh: the walkable surface of the static level geometry, built with
/// Recast and searched with Detour.
///
/// The surface comes from the box and mesh colliders of the loaded scenes that no rigid body moves
/// (characters, ragdolls and thrown things are never part of it), on the layers of the settings,
/// triggers left out. Tall colliders such as walls leave holes in it, so paths go round them.
///
/// Colliders whose object carries a NavMeshObstacle (walls, blocks) are cut out of the surface
/// whatever their layer, their tops included: nothing walks on them.
///
/// It is built at the end of the frame in which the set of loaded scenes changed (a level was loaded
/// or unloaded), and on first use, so queries and agents always see the current level. Queries
/// allocate nothing beyond the output list's growth.
///
/// It also moves the NavMeshAgents: one Detour crowd per layer, stepped in every physics step after
/// the components' physics-step code (which sets speeds and destinations) and before the physics
/// world, so the bodies the agents move are simulated in that same step. Steady steps allocate
/// nothing.
class NavMeshSystem final : public WorldSystem {
public:
    /// Longest path searched, in polygons.
    static constexpr int MaxPathPolygons = 256;
    /// Behind the settings' maxGridCells: the most cells along either side, and in all, that a build
    /// takes whatever the settings say; colliders at infinite or absurd positions are refused here.
    static constexpr double MaxGridSide = 16384;
    /// Static colliders reaching farther from the origin than this (100 km) are left out of the
    /// surface with a warning: no level is that large, and Recast fails on such coordinates.
    static constexpr float MaxCoordinate = 1e5f;
    static constexpr double MaxGridCells = 4096.0 * 4096.0;

    NavMeshSystem();
    ~NavMeshSystem() override;

    const NavMeshSettings& Settings() const { return _settings; }
    /// Takes effect at the next query.
    void SetSettings(const NavMeshSettings& settings);

    /// Builds the mesh now from the loaded scenes. False (logged) when there is nothing walkable.
    bool Build();
    /// Polygons of the current mesh (0 when nothing is walkable); builds first when it is stale.
    int PolygonCount();

    /// The corners of the shortest walkable way from `start` to `end`, both first moved onto the
    /// surface, start and end included. False (and `path` empty) when either point is off the
    /// surface or `end` can't be reached from `start`.
    bool FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& path);
    /// The surface point nearest to `point` within `searchExtents` (half sizes of a box around it).
    std::optional<glm::vec3> NearestPoint(const glm::vec3& point,
                                          const glm::vec3& searchExtents = glm::vec3(2.0f, 4.0f, 2.0f));

    /// Agents move their bodies before the physics world steps them.
    int Order() const override { return -10; }
    /// Brings the agents into their layers' crowds and steps the crowds by `dt`.
    void PhysicsStep(float dt) override;
    /// Rebuilds the mesh when scenes were loaded or unloaded this frame.
    void EndFrame() override;

    /// Completed builds so far; agents and crowds of an older build are replaced.
    std::uint32_t BuildCount() const { return _build; }

private:
    friend class NavMeshAgent;

    struct Crowd {
        std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, &dtFreeCrowd};
        int agents = 0;
    };

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    dtCrowd* CrowdOf(const NavMeshAgent& agent) const;
    dtCrowdAgent* CrowdAgentOf(const NavMeshAgent& agent) const;
    dtCrowd* CrowdFor(int layer);
    void Join(NavMeshAgent& agent, int layer);
    void Leave(NavMeshAgent& agent, bool carry);
    void Capture(const NavMeshAgent& agent, NavMeshAgent::Carried& carried) const;
    void Prepare(NavMeshAgent& agent, dtCrowd& crowd, dtCrowdAgent& crowdAgent);
    void Apply(NavMeshAgent& agent, dtCrowdAgent& crowdAgent);
    void Steer(NavMeshAgent& agent, dtCrowd& crowd, dtCrowdAgent& crowdAgent);
    void DropCrowds();
    bool BuildMesh(bool logFailures);
    struct LoadedScene {
        std::uint64_t serial;  // not the address: a new scene may be made where a freed one was
        bool loaded;
    };

    bool EnsureBuilt();
    struct Solids;
    void GatherSolids(Solids& solids) const;
    bool ScenesChanged() const;
    void RememberScenes();
    void Clear();

    NavMeshSettings _settings;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    bool _stale = true;
    std::vector<LoadedScene> _scenes;
    std::array<dtPolyRef, MaxPathPolygons> _polygons{};  // the polygons of the last path search
    std::array<float, 3 * MaxPathPolygons> _corners{};   // its straight path, x y z per corner

    std::uint32_t _build = 0;
    std::vector<NavMeshAgent*> _agents;  // every active agent, in activation order
    std::array<Crowd, 32> _crowds;       // by layer, made when an agent of the layer first joins
    bool _warnedNoMesh = false;
    // The surface point found for the last destination asked for in this step.
    struct LastDestination {
        bool valid = false;
        glm::vec3 asked{0.0f};
        dtPolyRef polygon = 0;
        glm::vec3 nearest{0.0f};
    };
    LastDestination _lastDestination;
};

}  // namespace engine
