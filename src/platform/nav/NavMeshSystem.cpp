#include "platform/nav/NavMeshSystem.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/mat4x4.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace engine {

namespace {

// Polygons that Recast built carry this flag; the query filter walks only flagged polygons.
constexpr unsigned short kWalkable = 1;
// Corners per polygon, the most Detour takes.
constexpr int kVerticesPerPolygon = DT_VERTS_PER_POLYGON;
constexpr int kSearchNodes = 2048;

template <class T, void (*Free)(T*)>
struct RecastOwned {
    T* p;
    ~RecastOwned() { Free(p); }
};

void AddBox(const BoxCollider& box, std::vector<float>& vertices, std::vector<int>& triangles) {
    const glm::mat4& toWorld = box.GetTransform().LocalToWorldMatrix();
    const int first = static_cast<int>(vertices.size() / 3);
    const glm::vec3 half = box.Size() * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local =
            box.Center() + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                     corner & 4 ? half.z : -half.z);
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        vertices.insert(vertices.end(), {world.x, world.y, world.z});
    }
    // Wound so that each face's normal points out of the box: Recast walks on the faces whose normal
    // points up. Corner bits: 1 = +x, 2 = +y, 4 = +z.
    static constexpr int kFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5},
                                         {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (const auto& f : kFaces)
        triangles.insert(triangles.end(), {first + f[0], first + f[1], first + f[2], first + f[0],
                                           first + f[2], first + f[3]});
}

void AddMesh(const MeshCollider& mesh, std::vector<float>& vertices, std::vector<int>& triangles) {
    const glm::mat4& toWorld = mesh.GetTransform().LocalToWorldMatrix();
    const int first = static_cast<int>(vertices.size() / 3);
    const int count = static_cast<int>(mesh.Vertices().size());
    for (const glm::vec3& local : mesh.Vertices()) {
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        vertices.insert(vertices.end(), {world.x, world.y, world.z});
    }
    const std::vector<int>& indices = mesh.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A triangle pointing outside the vertex list is the mesh's own bad data; it is left out.
        if (std::any_of(indices.begin() + static_cast<long>(i), indices.begin() + static_cast<long>(i) + 3,
                        [count](int index) { return index < 0 || index >= count; }))
            continue;
        triangles.insert(triangles.end(),
                         {first + indices[i], first + indices[i + 1], first + indices[i + 2]});
    }
}

}  // namespace

NavMeshSystem::NavMeshSystem()
    : _mesh(nullptr, &dtFreeNavMesh), _query(nullptr, &dtFreeNavMeshQuery),
      _filter(std::make_unique<dtQueryFilter>()) {
    _filter->setIncludeFlags(kWalkable);
    _filter->setExcludeFlags(0);
}

NavMeshSystem::~NavMeshSystem() = default;

void NavMeshSystem::SetSettings(const NavMeshSettings& settings) {
    _settings = settings;
    _stale = true;
}

void NavMeshSystem::EndFrame() {
    if (!_stale && ScenesChanged()) _stale = true;
}

bool NavMeshSystem::ScenesChanged() const {
    const auto& scenes = World::Current().Scenes();
    if (scenes.size() != _scenes.size()) return true;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() != _scenes[i].scene || scenes[i]->IsLoaded() != _scenes[i].loaded) return true;
    return false;
}

void NavMeshSystem::RememberScenes() {
    _scenes.clear();
    for (const auto& scene : World::Current().Scenes()) _scenes.push_back({scene.get(), scene->IsLoaded()});
}

void NavMeshSystem::Clear() {
    _query.reset();
    _mesh.reset();
}

void NavMeshSystem::GatherTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const {
    std::vector<Collider*> colliders;
    for (const auto& scene : World::Current().Scenes()) {
        if (!scene->IsLoaded()) continue;
        for (GameObject* root : scene->Roots()) root->GetComponentsInChildren<Collider>(colliders);
    }
    for (const Collider* collider : colliders) {
        const int layer = collider->GetGameObject().Layer();
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || collider->AttachedRigidbody() ||
            layer < 0 || layer >= 32 || !(_settings.layerMask & (1u << layer)))
            continue;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider))
            AddBox(*box, vertices, triangles);
        else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider))
            AddMesh(*mesh, vertices, triangles);
    }
}

bool NavMeshSystem::Build() {
    Clear();
    _stale = false;
    RememberScenes();

    std::vector<float> vertices;
    std::vector<int> triangles;
    GatherTriangles(vertices, triangles);
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    if (triangleCount == 0) {
        Log::Warning("navigation mesh: the loaded scenes have no static colliders to walk on");
        return false;
    }

    const NavMeshSettings& s = _settings;
    rcContext context(false);
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVerticesPerPolygon;
    config.detailSampleDist = 6.0f * s.cellSize;
    config.detailSampleMaxError = 1.0f * s.cellHeight;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastOwned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount,
                            triangles.data(), triangleCount, areas.data());
    bool built = solid.p && rcCreateHeightfield(&context, *solid.p, config.width, config.height, config.bmin,
                                                config.bmax, config.cs, config.ch);
    built = built && rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(),
                                          areas.data(), triangleCount, *solid.p, config.walkableClimb);
    if (built) {
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid.p);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid.p);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid.p);
    }
    RecastOwned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
    built = built && compact.p &&
            rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid.p,
                                      *compact.p) &&
            rcErodeWalkableArea(&context, config.walkableRadius, *compact.p) &&
            rcBuildDistanceField(&context, *compact.p) &&
            rcBuildRegions(&context, *compact.p, 0, config.minRegionArea, config.mergeRegionArea);
    RecastOwned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    built =
        built && contours.p &&
        rcBuildContours(&context, *compact.p, config.maxSimplificationError, config.maxEdgeLen, *contours.p);
    RecastOwned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    built =
        built && polygons.p && rcBuildPolyMesh(&context, *contours.p, config.maxVertsPerPoly, *polygons.p);
    RecastOwned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    built = built && detail.p &&
            rcBuildPolyMeshDetail(&context, *polygons.p, *compact.p, config.detailSampleDist,
                                  config.detailSampleMaxError, *detail.p);
    if (!built || polygons.p->npolys == 0) {
        Log::Warning("navigation mesh: the loaded scenes leave no surface to walk on");
        return false;
    }
    for (int i = 0; i < polygons.p->npolys; ++i)
        if (polygons.p->areas[i] == RC_WALKABLE_AREA) polygons.p->flags[i] = kWalkable;

    dtNavMeshCreateParams params{};
    params.verts = polygons.p->verts;
    params.vertCount = polygons.p->nverts;
    params.polys = polygons.p->polys;
    params.polyAreas = polygons.p->areas;
    params.polyFlags = polygons.p->flags;
    params.polyCount = polygons.p->npolys;
    params.nvp = polygons.p->nvp;
    params.detailMeshes = detail.p->meshes;
    params.detailVerts = detail.p->verts;
    params.detailVertsCount = detail.p->nverts;
    params.detailTris = detail.p->tris;
    params.detailTriCount = detail.p->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    std::copy(polygons.p->bmin, polygons.p->bmin + 3, params.bmin);
    std::copy(polygons.p->bmax, polygons.p->bmax + 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Warning("navigation mesh: Detour could not take the surface (too many corners)");
        return false;
    }
    _mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds; before that it is ours to free.
    if (!_mesh || dtStatusFailed(_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Clear();
        Log::Warning("navigation mesh: Detour could not load the surface");
        return false;
    }
    _query.reset(dtAllocNavMeshQuery());
    if (!_query || dtStatusFailed(_query->init(_mesh.get(), kSearchNodes))) {
        Clear();
        Log::Warning("navigation mesh: no memory for path searches");
        return false;
    }
    return true;
}

bool NavMeshSystem::EnsureBuilt() {
    if (_stale) Build();
    return _query != nullptr;
}

int NavMeshSystem::PolygonCount() {
    if (!EnsureBuilt()) return 0;
    int count = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

std::optional<glm::vec3> NavMeshSystem::NearestPoint(const glm::vec3& point, const glm::vec3& searchExtents) {
    if (!EnsureBuilt()) return std::nullopt;
    dtPolyRef polygon = 0;
    glm::vec3 nearest{0.0f};
    if (dtStatusFailed(
            _query->findNearestPoly(&point.x, &searchExtents.x, _filter.get(), &polygon, &nearest.x)) ||
        polygon == 0)
        return std::nullopt;
    return nearest;
}

bool NavMeshSystem::FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& path) {
    path.clear();
    if (!EnsureBuilt()) return false;
    const glm::vec3 extents(2.0f, 4.0f, 2.0f);
    dtPolyRef from = 0;
    dtPolyRef to = 0;
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    if (dtStatusFailed(_query->findNearestPoly(&start.x, &extents.x, _filter.get(), &from, &a.x)) || !from ||
        dtStatusFailed(_query->findNearestPoly(&end.x, &extents.x, _filter.get(), &to, &b.x)) || !to)
        return false;
    int polygonCount = 0;
    if (dtStatusFailed(_query->findPath(from, to, &a.x, &b.x, _filter.get(), _polygons.data(), &polygonCount,
                                        MaxPathPolygons)) ||
        polygonCount == 0)
        return false;
    // Detour answers an unreachable end with the way to the nearest reachable point; that is no path.
    if (_polygons[static_cast<size_t>(polygonCount - 1)] != to) return false;
    int cornerCount = 0;
    if (dtStatusFailed(_query->findStraightPath(&a.x, &b.x, _polygons.data(), polygonCount, _corners.data(),
                                                nullptr, nullptr, &cornerCount, MaxPathPolygons)))
        return false;
    path.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.emplace_back(_corners[3 * static_cast<size_t>(i)], _corners[3 * static_cast<size_t>(i) + 1],
                          _corners[3 * static_cast<size_t>(i) + 2]);
    return true;
}

}  // namespace engine
