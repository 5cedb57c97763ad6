#include "platform/nav/NavMeshSystem.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// Named rather than anonymous: the system's own gathering keeps a list of them.
namespace navmesh_build {

// An upright box as the walkable surface needs it: solid from its bottom to its top over its
// footprint. Recast's rasterizer would make the same column from the box's six faces, but it clips
// every face against every cell it covers (the floor's top and bottom alone are most of a level),
// and from the inside of a box thicker than a few cells it keeps only the top and bottom faces, so
// the ground under a wall taller than a walker would be walkable.
struct Column {
    std::array<glm::vec2, 4> footprint;  // x z, in order round the box
    float bottom = 0.0f;
    float top = 0.0f;
    bool obstacle = false;
};

}  // namespace navmesh_build

using navmesh_build::Column;

namespace {

// Polygons that Recast built carry this flag; the query filter walks only flagged polygons.
constexpr unsigned short kWalkable = 1;
// Corners per polygon, the most Detour takes.
constexpr int kVerticesPerPolygon = DT_VERTS_PER_POLYGON;
constexpr int kSearchNodes = 2048;
// The widest agent a crowd expects; it also sizes the box in which a joining agent looks for the mesh.
constexpr float kCrowdAgentRadius = 1.0f;
// A destination that moved less than this from the one last planned for keeps the path and stretches
// its end along the surface; a larger jump plans the way afresh.
constexpr float kReplanDistance = 1.0f;
// A body found this far from where its agent put it was moved by something else (a push, a
// teleport); the agent follows it.
constexpr float kMovedAside = 1e-3f;
const glm::vec3 kDestinationExtents(2.0f, 4.0f, 2.0f);

float GroundDistance(const float* a, const glm::vec3& b) {
    const float dx = a[0] - b.x, dz = a[2] - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

template <class T, void (*Free)(T*)>
struct RecastOwned {
    T* p;
    ~RecastOwned() { Free(p); }
};

// Corner bits: 1 = +x, 2 = +y, 4 = +z.
std::array<glm::vec3, 8> BoxCorners(const BoxCollider& box) {
    const glm::mat4& toWorld = box.GetTransform().LocalToWorldMatrix();
    const glm::vec3 half = box.Size() * 0.5f;
    std::array<glm::vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local =
            box.Center() + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                     corner & 4 ? half.z : -half.z);
        corners[static_cast<size_t>(corner)] = glm::vec3(toWorld * glm::vec4(local, 1.0f));
    }
    return corners;
}

// A box standing upright (turned about the vertical at most): its faces are a flat top, a flat
// bottom and walls, so it is solid from the one to the other over its footprint.
bool IsUpright(const glm::mat4& toWorld) {
    const glm::vec3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]);
    constexpr float kTilt = 1e-4f;
    return std::abs(y.x) <= kTilt * glm::length(y) && std::abs(y.z) <= kTilt * glm::length(y) &&
           std::abs(x.y) <= kTilt * glm::length(x) && std::abs(z.y) <= kTilt * glm::length(z);
}

void AddBoxTriangles(const std::array<glm::vec3, 8>& corners, std::vector<float>& vertices,
                     std::vector<int>& triangles) {
    const int first = static_cast<int>(vertices.size() / 3);
    for (const glm::vec3& world : corners) vertices.insert(vertices.end(), {world.x, world.y, world.z});
    // Wound so that each face's normal points out of the box: Recast walks on the faces whose normal
    // points up.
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

// Whether the cell [x0, x1] x [z0, z1] and the convex footprint share more than an edge.
bool Overlaps(const std::array<glm::vec2, 4>& footprint, float x0, float x1, float z0, float z1) {
    const std::array<glm::vec2, 4> cell{glm::vec2(x0, z0), glm::vec2(x1, z0), glm::vec2(x1, z1),
                                        glm::vec2(x0, z1)};
    constexpr float kTouch = 1e-5f;
    for (size_t i = 0; i < footprint.size(); ++i) {
        const glm::vec2 edge = footprint[(i + 1) % footprint.size()] - footprint[i];
        const glm::vec2 axis(-edge.y, edge.x);
        float lo = INFINITY, hi = -INFINITY, cellLo = INFINITY, cellHi = -INFINITY;
        for (const glm::vec2& p : footprint) {
            lo = std::min(lo, glm::dot(axis, p));
            hi = std::max(hi, glm::dot(axis, p));
        }
        for (const glm::vec2& p : cell) {
            cellLo = std::min(cellLo, glm::dot(axis, p));
            cellHi = std::max(cellHi, glm::dot(axis, p));
        }
        const float touch = kTouch * glm::length(axis) * (x1 - x0);
        if (cellHi <= lo + touch || hi <= cellLo + touch) return false;
    }
    return true;
}

// The cells along one axis in which Recast's rasterizer puts a face from `lo` to `hi`: it cuts the
// face at each cell's far side in turn, in its own float arithmetic, so a face that ends exactly on
// a cell's side stays out of the next cell. `first` > `last` when it covers none.
void FaceCells(float lo, float hi, float origin, float cs, int count, int& first, int& last) {
    const float ics = 1.0f / cs;
    const int from = std::clamp(static_cast<int>((lo - origin) * ics), 0, count - 1);
    const int to = std::clamp(static_cast<int>((hi - origin) * ics), 0, count - 1);
    first = to + 1;
    last = from - 1;
    float before = -INFINITY;
    for (int i = from; i <= to; ++i) {
        const float side = origin + static_cast<float>(i) * cs + cs;
        if (std::max(lo, before) < std::min(hi, side)) {
            first = std::min(first, i);
            last = i;
        }
        before = side;
    }
}

// The cell in which Recast puts a wall of a box standing at `at` along the axis, or -1.
int WallCell(float at, float origin, float cs, int count) {
    const int cell = static_cast<int>((at - origin) * (1.0f / cs));
    if (cell < 0 || cell >= count) return -1;
    return at <= origin + static_cast<float>(cell) * cs + cs ? cell : -1;
}

// Puts the column into the heightfield as Recast's rasterizer puts the box's faces: the same cells
// (a wall lying on a cell's side takes in that cell), the same rounding of the ends, the same
// merging with what the cell already holds. An obstacle's top is never walked on, even where it is
// within a step of a walkable top it merged with.
void FillColumn(rcContext& context, const Column& column, rcHeightfield& field, int mergeClimb) {
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec2& p : column.footprint) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float cs = field.cs;
    const float ich = 1.0f / field.ch;
    const float spanTop = field.bmax[1] - field.bmin[1];
    const float bottom = std::max(column.bottom - field.bmin[1], 0.0f);
    const float top = std::min(column.top - field.bmin[1], spanTop);
    if (top < 0.0f || bottom > spanTop) return;
    const auto smin = static_cast<unsigned short>(
        std::clamp(static_cast<int>(std::floor(bottom * ich)), 0, RC_SPAN_MAX_HEIGHT));
    // Recast gives the top face a span at least a cell high, which puts the surface on top of it.
    const int topFace =
        std::max(static_cast<int>(std::ceil(top * ich)), static_cast<int>(std::floor(top * ich)) + 1);
    const auto smax = static_cast<unsigned short>(std::clamp(topFace, smin + 1, RC_SPAN_MAX_HEIGHT));
    const unsigned char area = column.obstacle ? RC_NULL_AREA : RC_WALKABLE_AREA;
    const auto put = [&](int x, int z) {
        if (!rcAddSpan(&context, field, x, z, smin, smax, area, mergeClimb) || !column.obstacle) return;
        for (rcSpan* span = field.spans[x + z * field.width]; span; span = span->next)
            if (span->smin <= smax && span->smax >= smax) {
                if (span->smax <= smax + mergeClimb) span->area = RC_NULL_AREA;
                return;
            }
    };
    const bool alongAxes = std::all_of(column.footprint.begin(), column.footprint.end(), [&](glm::vec2 p) {
        return (p.x == lo.x || p.x == hi.x) && (p.y == lo.y || p.y == hi.y);
    });
    if (alongAxes) {
        int x0, x1, z0, z1;
        FaceCells(lo.x, hi.x, field.bmin[0], cs, field.width, x0, x1);
        FaceCells(lo.y, hi.y, field.bmin[2], cs, field.height, z0, z1);
        if (x0 > x1 || z0 > z1) return;
        // The walls may reach one cell past the top on either side, over the top's cells only.
        const int west = WallCell(lo.x, field.bmin[0], cs, field.width);
        const int east = WallCell(hi.x, field.bmin[0], cs, field.width);
        const int south = WallCell(lo.y, field.bmin[2], cs, field.height);
        const int north = WallCell(hi.y, field.bmin[2], cs, field.height);
        for (int z = z0; z <= z1; ++z)
            for (int x = std::min(x0, west < 0 ? x0 : west); x <= std::max(x1, east); ++x) put(x, z);
        for (const int z : {south, north})
            if (z >= 0 && (z < z0 || z > z1))
                for (int x = x0; x <= x1; ++x) put(x, z);
        return;
    }
    const int x0 = std::max(static_cast<int>(std::floor((lo.x - field.bmin[0]) / cs)), 0);
    const int x1 = std::min(static_cast<int>(std::floor((hi.x - field.bmin[0]) / cs)), field.width - 1);
    const int z0 = std::max(static_cast<int>(std::floor((lo.y - field.bmin[2]) / cs)), 0);
    const int z1 = std::min(static_cast<int>(std::floor((hi.y - field.bmin[2]) / cs)), field.height - 1);
    for (int z = z0; z <= z1; ++z) {
        const float cz0 = field.bmin[2] + static_cast<float>(z) * cs;
        for (int x = x0; x <= x1; ++x) {
            const float cx0 = field.bmin[0] + static_cast<float>(x) * cs;
            if (Overlaps(column.footprint, cx0, cx0 + cs, cz0, cz0 + cs)) put(x, z);
        }
    }
}

std::string DescribePoint(const float* p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", p[0], p[1], p[2]);
    return text;
}

std::string DescribeSpan(const float* bmin, const float* bmax) {
    return "from " + DescribePoint(bmin) + " to " + DescribePoint(bmax);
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
    // Built as the level arrives, so the first frame of play does not pay for it. A scene without
    // ground (the main scene before its level) is no fault: nothing asked for a surface yet.
    if (_stale || ScenesChanged()) BuildMesh(false);
}

bool NavMeshSystem::ScenesChanged() const {
    const auto& scenes = World::Current().Scenes();
    if (scenes.size() != _scenes.size()) return true;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i]->Serial() != _scenes[i].serial || scenes[i]->IsLoaded() != _scenes[i].loaded)
            return true;
    return false;
}

void NavMeshSystem::RememberScenes() {
    _scenes.clear();
    for (const auto& scene : World::Current().Scenes())
        _scenes.push_back({scene->Serial(), scene->IsLoaded()});
}

void NavMeshSystem::Clear() {
    _lastDestination.valid = false;
    // The crowds search the mesh; they go first.
    DropCrowds();
    _query.reset();
    _mesh.reset();
}

// What the walkable surface is made from: triangles for Recast to rasterize, and upright boxes as
// columns.
struct NavMeshSystem::Solids {
    std::vector<float> vertices;  // x y z of the triangles' corners
    std::vector<int> triangles;
    std::vector<unsigned char> obstacles;  // per triangle
    std::vector<Column> columns;
    // Whether anything walkable may slope or bend (a mesh, a tilted box): only then does the detail
    // mesh sample the heightfield for heights the polygons' corners do not give.
    bool uneven = false;
};

void NavMeshSystem::GatherSolids(Solids& solids) const {
    std::vector<Collider*> colliders;
    for (const auto& scene : World::Current().Scenes()) {
        if (!scene->IsLoaded()) continue;
        for (GameObject* root : scene->Roots()) root->GetComponentsInChildren<Collider>(colliders);
    }
    const auto beyondReach = [](float v) { return !(std::fabs(v) <= MaxCoordinate); };
    for (const Collider* collider : colliders) {
        const int layer = collider->GetGameObject().Layer();
        const bool obstacle = collider->GetGameObject().GetComponent<NavMeshObstacle>() != nullptr;
        const bool walkable = layer >= 0 && layer < 32 && (_settings.layerMask & (1u << layer));
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || collider->AttachedRigidbody() ||
            !(walkable || obstacle))
            continue;
        const size_t before = solids.triangles.size() / 3;
        const size_t verticesBefore = solids.vertices.size();
        bool far = false;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            const std::array<glm::vec3, 8> corners = BoxCorners(*box);
            far = std::any_of(corners.begin(), corners.end(), [&](const glm::vec3& c) {
                return beyondReach(c.x) || beyondReach(c.y) || beyondReach(c.z);
            });
            if (!far && IsUpright(box->GetTransform().LocalToWorldMatrix())) {
                Column column;
                for (size_t i = 0; i < 4; ++i) {
                    static constexpr int kRound[4] = {0, 1, 5, 4};
                    const glm::vec3& c = corners[static_cast<size_t>(kRound[i])];
                    column.footprint[i] = glm::vec2(c.x, c.z);
                }
                column.bottom = std::min(corners[0].y, corners[2].y);
                column.top = std::max(corners[0].y, corners[2].y);
                column.obstacle = obstacle;
                solids.columns.push_back(column);
            } else if (!far) {
                AddBoxTriangles(corners, solids.vertices, solids.triangles);
                solids.uneven = solids.uneven || !obstacle;
            }
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            AddMesh(*mesh, solids.vertices, solids.triangles);
            far = std::any_of(solids.vertices.begin() + static_cast<long>(verticesBefore),
                              solids.vertices.end(), beyondReach);
            solids.uneven = solids.uneven || (!obstacle && !far);
        }
        // Recast's rasterizer works in floats relative to the bounds and crashes on a collider placed
        // absurdly far away (or at an infinite position), however coarse the grid: such a collider
        // is bad data and is left out, so the rest of the level is still walked on.
        if (far) {
            const glm::vec3 at = collider->GetTransform().Position();
            Log::Warning("navigation mesh: '" + collider->GetGameObject().Name() + "' at " +
                         DescribePoint(&at.x) + " reaches beyond " +
                         std::to_string(static_cast<long>(MaxCoordinate)) +
                         " units from the origin; it is left out of the walkable surface");
            solids.vertices.resize(verticesBefore);
            solids.triangles.resize(before * 3);
        }
        solids.obstacles.resize(solids.triangles.size() / 3, 0);
        if (obstacle)
            std::fill(solids.obstacles.begin() + static_cast<long>(before), solids.obstacles.end(), 1);
    }
}

bool NavMeshSystem::Build() {
    return BuildMesh(true);
}

bool NavMeshSystem::BuildMesh(bool logFailures) {
    Clear();
    _stale = false;
    _warnedNoMesh = false;
    ++_build;
    RememberScenes();

    Solids solids;
    GatherSolids(solids);
    const std::vector<float>& vertices = solids.vertices;
    const std::vector<int>& triangles = solids.triangles;
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    if (triangleCount == 0 && solids.columns.empty()) {
        if (logFailures)
            Log::Warning("navigation mesh: the loaded scenes have no static colliders to walk on");
        return false;
    }

    const NavMeshSettings& s = _settings;
    rcContext context(false);
    rcConfig config{};
    std::fill_n(config.bmin, 3, INFINITY);
    std::fill_n(config.bmax, 3, -INFINITY);
    if (vertexCount > 0) rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    for (const Column& column : solids.columns) {
        for (const glm::vec2& p : column.footprint) {
            config.bmin[0] = std::min(config.bmin[0], p.x);
            config.bmax[0] = std::max(config.bmax[0], p.x);
            config.bmin[2] = std::min(config.bmin[2], p.y);
            config.bmax[2] = std::max(config.bmax[2], p.y);
        }
        config.bmin[1] = std::min(config.bmin[1], column.bottom);
        config.bmax[1] = std::max(config.bmax[1], column.top);
    }
    // A level larger than the grid allows is sampled more coarsely rather than built slowly.
    const float extent = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    config.cs = std::max(s.cellSize, extent / static_cast<float>(std::max(s.maxGridCells, 16)));
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Islands smaller than this are dropped, regions smaller than the second merged into their
    // neighbours; in square metres, so they mean the same at any cell size.
    config.minRegionArea = static_cast<int>(std::lround(0.64f / (config.cs * config.cs)));
    config.mergeRegionArea = static_cast<int>(std::lround(4.0f / (config.cs * config.cs)));
    config.maxVertsPerPoly = kVerticesPerPolygon;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = 1.0f * s.cellHeight;
    // Coarsening has a limit: cells wider than the walker keep no path off the walls. A level that
    // would need them has a collider placed absurdly far away (or at no finite place at all), and
    // Recast, which sizes its grid in ints and allocates a column per cell, must not be asked to
    // build it. Such a scene gets no navigation mesh and a message instead.
    const double columns = std::ceil((double(config.bmax[0]) - config.bmin[0]) / config.cs);
    const double rows = std::ceil((double(config.bmax[2]) - config.bmin[2]) / config.cs);
    const float coarsest = std::max(s.cellSize, 2.0f * s.agentRadius);
    if (!std::isfinite(columns) || !std::isfinite(rows) || !(config.cs <= coarsest) ||
        columns > MaxGridSide || rows > MaxGridSide || columns * rows > MaxGridCells) {
        Log::Warning("navigation mesh: the static colliders span " + DescribeSpan(config.bmin, config.bmax) +
                     ", more than a navigation grid of " + std::to_string(std::max(s.maxGridCells, 16)) +
                     " cells a side of at most " + std::to_string(coarsest) +
                     " units holds; nothing to walk on is built");
        return false;
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastOwned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount,
                            triangles.data(), triangleCount, areas.data());
    // An obstacle's faces stay solid but never walkable: its top is merged over the ground beneath.
    for (int i = 0; i < triangleCount; ++i)
        if (solids.obstacles[static_cast<size_t>(i)]) areas[static_cast<size_t>(i)] = RC_NULL_AREA;
    bool built = solid.p && rcCreateHeightfield(&context, *solid.p, config.width, config.height, config.bmin,
                                                config.bmax, config.cs, config.ch);
    built = built && (triangleCount == 0 ||
                      rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(),
                                           areas.data(), triangleCount, *solid.p, config.walkableClimb));
    // Obstacles last: a walkable top merged over an obstacle's must not make the obstacle walkable.
    for (const bool obstacles : {false, true})
        for (const Column& column : solids.columns)
            if (built && column.obstacle == obstacles)
                FillColumn(context, column, *solid.p, config.walkableClimb);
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
    // Flat tops give the detail mesh nothing to find between the polygons' corners, and it costs as
    // much as finding the regions: without one Detour lays triangles across each polygon's corners.
    RecastOwned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    built =
        built && detail.p &&
        (!solids.uneven || rcBuildPolyMeshDetail(&context, *polygons.p, *compact.p, config.detailSampleDist,
                                                 config.detailSampleMaxError, *detail.p));
    if (!built || polygons.p->npolys == 0) {
        if (logFailures) Log::Warning("navigation mesh: the loaded scenes leave no surface to walk on");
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
    if (solids.uneven) {
        params.detailMeshes = detail.p->meshes;
        params.detailVerts = detail.p->verts;
        params.detailVertsCount = detail.p->nverts;
        params.detailTris = detail.p->tris;
        params.detailTriCount = detail.p->ntris;
    }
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
    if (_stale) BuildMesh(true);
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

// ---------------------------------------------------------------------------------------------------
// Agents.

void NavMeshSystem::AddAgent(NavMeshAgent& agent) {
    agent._system = this;
    agent._index = static_cast<int32_t>(_agents.size());
    agent._crowdLayer = -1;
    agent._crowdIndex = -1;
    if (_agents.capacity() == 0) _agents.reserve(static_cast<size_t>(std::max(_settings.maxAgents, 16)));
    _agents.push_back(&agent);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent) {
    Leave(agent, false);
    if (agent._index >= 0) {
        NavMeshAgent* last = _agents.back();
        _agents[static_cast<size_t>(agent._index)] = last;
        last->_index = agent._index;
        _agents.pop_back();
    }
    agent._index = -1;
    agent._system = nullptr;
}

dtCrowd* NavMeshSystem::CrowdOf(const NavMeshAgent& agent) const {
    if (agent._crowdLayer < 0 || agent._crowdIndex < 0 || agent._crowdBuild != _build) return nullptr;
    return _crowds[static_cast<size_t>(agent._crowdLayer)].crowd.get();
}

dtCrowdAgent* NavMeshSystem::CrowdAgentOf(const NavMeshAgent& agent) const {
    dtCrowd* crowd = CrowdOf(agent);
    return crowd ? crowd->getEditableAgent(agent._crowdIndex) : nullptr;
}

dtCrowd* NavMeshSystem::CrowdFor(int layer) {
    if (layer < 0 || layer >= static_cast<int>(_crowds.size()) || !_mesh) return nullptr;
    Crowd& slot = _crowds[static_cast<size_t>(layer)];
    if (slot.crowd) return slot.crowd.get();
    slot.crowd.reset(dtAllocCrowd());
    if (!slot.crowd || !slot.crowd->init(std::max(_settings.maxAgents, 1), kCrowdAgentRadius, _mesh.get())) {
        slot.crowd.reset();
        Log::Warning("navigation mesh: no memory for a crowd of agents");
        return nullptr;
    }
    // Fewer velocity samples than Detour's default: enemies in small arenas need no finer steering.
    // One refinement round of eleven samples (Detour's low quality) rather than two: the chases,
    // replays and the bot's wins come out as before, for about a tenth less of the crowd's work.
    dtObstacleAvoidanceParams avoidance = *slot.crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    slot.crowd->setObstacleAvoidanceParams(0, &avoidance);
    return slot.crowd.get();
}

void NavMeshSystem::DropCrowds() {
    for (NavMeshAgent* agent : _agents) {
        agent->_crowdLayer = -1;
        agent->_crowdIndex = -1;
        // The way is planned again on the new surface; the old path's polygons mean nothing there.
        agent->_destinationChanged = agent->_hasDestination;
        agent->_hasCarried = false;
    }
    for (Crowd& crowd : _crowds) {
        crowd.crowd.reset();
        crowd.agents = 0;
    }
}

namespace {

dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent, float maxSpeed) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(agent.Radius(), 0.01f, kCrowdAgentRadius);
    p.height = std::max(agent.Height(), 0.01f);
    p.maxAcceleration = std::max(agent.Acceleration(), 0.0f);
    p.maxSpeed = maxSpeed;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    // No separation force: it holds agents back from every neighbour within the query range, so
    // a pack would chase slower than its speed. Avoidance and Detour's overlap resolution keep them apart.
    p.separationWeight = 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                    DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = const_cast<NavMeshAgent*>(&agent);
    return p;
}

glm::vec3 BodyPosition(const NavMeshAgent& agent, const Rigidbody* body) {
    return body ? body->Position() : agent.GetTransform().Position();
}

}  // namespace

void NavMeshSystem::Capture(const NavMeshAgent& agent, NavMeshAgent::Carried& carried) const {
    const dtCrowdAgent* a = CrowdAgentOf(agent);
    if (!a) {
        if (agent._hasCarried) carried = agent._carried;
        return;
    }
    carried.velocity = glm::vec3(a->vel[0], a->vel[1], a->vel[2]);
    carried.hasPath = a->targetState == DT_CROWDAGENT_TARGET_VALID && a->corridor.getPathCount() > 0;
    carried.targetRef = a->targetRef;
    const float* target = a->corridor.getTarget();
    carried.target = carried.hasPath ? glm::vec3(target[0], target[1], target[2]) : agent._destination;
    carried.path.assign(a->corridor.getPath(),
                        a->corridor.getPath() + (carried.hasPath ? a->corridor.getPathCount() : 0));
}

void NavMeshSystem::Join(NavMeshAgent& agent, int layer) {
    dtCrowd* crowd = CrowdFor(layer);
    if (!crowd) return;
    Rigidbody* body = agent._body.Get();
    const glm::vec3 position = BodyPosition(agent, body);
    const dtCrowdAgentParams params = ParametersOf(agent, std::max(agent._speed, 0.0f));
    const int index = crowd->addAgent(&position.x, &params);
    if (index < 0) {
        if (!agent._warnedOffMesh)
            Log::Warning("navigation agent on '" + agent.GetGameObject().Name() +
                         "': the crowd of its layer is full (" + std::to_string(_settings.maxAgents) +
                         " agents); it stands still");
        agent._warnedOffMesh = true;
        return;
    }
    ++_crowds[static_cast<size_t>(layer)].agents;
    agent._crowdLayer = layer;
    agent._crowdIndex = index;
    agent._crowdBuild = _build;
    agent._parametersChanged = false;
    agent._hasWritten = false;
    dtCrowdAgent& a = *crowd->getEditableAgent(index);
    if (a.state == DT_CROWDAGENT_STATE_INVALID && !agent._warnedOffMesh) {
        Log::Warning("navigation agent on '" + agent.GetGameObject().Name() +
                     "': no navigation mesh under it; it stands still");
        agent._warnedOffMesh = true;
    }
    agent._baseOffset = position.y - a.npos[1];

    if (agent._hasCarried) {
        const NavMeshAgent::Carried& carried = agent._carried;
        dtVcopy(a.vel, &carried.velocity.x);
        dtVcopy(a.nvel, &carried.velocity.x);
        dtVcopy(a.dvel, &carried.velocity.x);
        // The copied path starts where the original stood, which is where the copy stands too.
        if (carried.hasPath && !carried.path.empty() && carried.path.front() == a.corridor.getFirstPoly()) {
            a.corridor.setCorridor(&carried.target.x, carried.path.data(),
                                   static_cast<int>(carried.path.size()));
            a.targetState = DT_CROWDAGENT_TARGET_VALID;
            a.targetRef = carried.targetRef;
            dtVcopy(a.targetPos, &carried.target.x);
            a.targetReplan = false;
            a.targetReplanTime = 0.0f;
            agent._requested = carried.target;
            agent._destinationChanged = false;
        } else {
            agent._destinationChanged = agent._hasDestination;
        }
        agent._hasCarried = false;
        agent._carried.path.clear();
    } else {
        agent._destinationChanged = agent._hasDestination;
    }
}

void NavMeshSystem::Leave(NavMeshAgent& agent, bool carry) {
    dtCrowd* crowd = CrowdOf(agent);
    if (crowd) {
        if (carry) {
            Capture(agent, agent._carried);
            agent._hasCarried = true;
        }
        crowd->removeAgent(agent._crowdIndex);
        --_crowds[static_cast<size_t>(agent._crowdLayer)].agents;
    }
    agent._crowdLayer = -1;
    agent._crowdIndex = -1;
}

void NavMeshSystem::Steer(NavMeshAgent& agent, dtCrowd& crowd, dtCrowdAgent& a) {
    agent._destinationChanged = false;
    // A pack chasing the hero asks for the same point thirty times a step; the surface answers it once.
    if (!_lastDestination.valid || _lastDestination.asked != agent._destination) {
        _lastDestination.asked = agent._destination;
        _lastDestination.valid = true;
        _lastDestination.polygon = 0;
        if (dtStatusFailed(_query->findNearestPoly(&agent._destination.x, &kDestinationExtents.x,
                                                   _filter.get(), &_lastDestination.polygon,
                                                   &_lastDestination.nearest.x)))
            _lastDestination.polygon = 0;
    }
    const dtPolyRef polygon = _lastDestination.polygon;
    const glm::vec3 target = _lastDestination.nearest;
    if (polygon == 0) {
        crowd.resetMoveTarget(agent._crowdIndex);  // nowhere on the mesh: the agent stops
        return;
    }
    // A target that creeps (a running hero) keeps the corridor and moves its end along the surface,
    // which costs a few polygons instead of a search; when that cannot follow it, plan afresh.
    if (a.targetState == DT_CROWDAGENT_TARGET_VALID && a.corridor.getPathCount() > 0 &&
        glm::distance(target, agent._requested) < kReplanDistance) {
        a.corridor.moveTargetPosition(&target.x, _query.get(), _filter.get());
        const float* end = a.corridor.getTarget();
        if (dtVdist2DSqr(end, &target.x) < 1e-4f) {
            dtVcopy(a.targetPos, end);
            a.targetRef = a.corridor.getLastPoly();
            return;
        }
    } else if (a.targetState != DT_CROWDAGENT_TARGET_VALID && a.targetState != DT_CROWDAGENT_TARGET_NONE &&
               a.targetState != DT_CROWDAGENT_TARGET_FAILED &&
               glm::distance(target, agent._requested) < kReplanDistance) {
        return;  // a search for nearly this target is under way; restarting it would never let it end
    }
    crowd.requestMoveTarget(agent._crowdIndex, polygon, &target.x);
    agent._requested = target;
}

void NavMeshSystem::Prepare(NavMeshAgent& agent, dtCrowd& crowd, dtCrowdAgent& a) {
    if (agent._parametersChanged) {
        const dtCrowdAgentParams params = ParametersOf(agent, a.params.maxSpeed);
        crowd.updateAgentParameters(agent._crowdIndex, &params);
        agent._parametersChanged = false;
    }
    // Something else moved the body (a push, code placing it): the agent takes up from there.
    Rigidbody* body = agent._body.Get();
    const glm::vec3 position = BodyPosition(agent, body);
    if (agent._hasWritten && (std::abs(position.x - agent._written.x) > kMovedAside ||
                              std::abs(position.z - agent._written.z) > kMovedAside)) {
        const glm::vec3 onMesh(position.x, a.npos[1], position.z);
        a.corridor.movePosition(&onMesh.x, _query.get(), _filter.get());
        dtVcopy(a.npos, a.corridor.getPos());
    }
    if (agent._destinationChanged) Steer(agent, crowd, a);

    // The speed the game gives holds at once: an agent already faster is slowed to it now, not
    // after braking at its acceleration, so a world slowed down is slowed down in this very step.
    const float speed = std::max(agent._speed, 0.0f);
    const float current = dtVlen(a.vel);
    if (current > speed) {
        const float scale = current > 0.0f ? speed / current : 0.0f;
        dtVscale(a.vel, a.vel, scale);
        dtVscale(a.nvel, a.nvel, scale);
        dtVscale(a.dvel, a.dvel, scale);
    }
    // Within the stopping distance the agent brakes (at its acceleration) and stands.
    const bool arrived =
        agent._hasDestination && GroundDistance(a.npos, agent._destination) <= agent._stoppingDistance;
    a.params.maxSpeed = arrived ? 0.0f : speed;
    dtVcopy(&agent._before.x, a.npos);
}

void NavMeshSystem::Apply(NavMeshAgent& agent, dtCrowdAgent& a) {
    if (a.state == DT_CROWDAGENT_STATE_INVALID) return;
    if (agent._speed <= 0.0f) {
        // A stopped agent is not shoved aside by its neighbours' separation either: at speed 0
        // (a frozen world) it must not move at all.
        a.corridor.movePosition(&agent._before.x, _query.get(), _filter.get());
        dtVcopy(a.npos, a.corridor.getPos());
        dtVset(a.vel, 0.0f, 0.0f, 0.0f);
        dtVset(a.nvel, 0.0f, 0.0f, 0.0f);
        dtVset(a.dvel, 0.0f, 0.0f, 0.0f);
    }
    Rigidbody* body = agent._body.Get();
    glm::vec3 position(a.npos[0], a.npos[1] + agent._baseOffset, a.npos[2]);
    // A dynamic body stands on its floor by the physics; the mesh's height is only approximate.
    if (body && !body->IsKinematic()) position.y = body->Position().y;
    const glm::vec3 velocity(a.vel[0], 0.0f, a.vel[2]);
    const bool turn = agent._updateRotation && glm::dot(velocity, velocity) > 1e-4f;
    if (body) {
        body->MovePosition(position);
        if (turn) body->MoveRotation(Transform::LookRotation(velocity));
    } else {
        agent.GetTransform().SetPosition(position);
        if (turn) agent.GetTransform().SetRotation(Transform::LookRotation(velocity));
    }
    agent._written = position;
    agent._hasWritten = true;
}

void NavMeshSystem::PhysicsStep(float dt) {
    if (_agents.empty() || dt <= 0.0f) return;
    if (!EnsureBuilt()) {
        if (!_warnedNoMesh) Log::Warning("navigation mesh: agents are waiting for a surface to walk on");
        _warnedNoMesh = true;
        return;
    }
    _lastDestination.valid = false;
    // Agents go where their object's layer is: a copy made this frame on the copies' layer joins
    // the copies' crowd, carrying the state it was copied with.
    for (NavMeshAgent* agent : _agents) {
        const int layer = agent->GetGameObject().Layer();
        if (agent->_crowdLayer != layer || agent->_crowdBuild != _build || agent->_crowdIndex < 0) {
            if (agent->_crowdIndex >= 0) Leave(*agent, true);
            Join(*agent, layer);
        }
        if (dtCrowd* crowd = CrowdOf(*agent))
            Prepare(*agent, *crowd, *crowd->getEditableAgent(agent->_crowdIndex));
    }
    for (Crowd& crowd : _crowds)
        if (crowd.crowd && crowd.agents > 0) crowd.crowd->update(dt, nullptr);
    for (NavMeshAgent* agent : _agents)
        if (dtCrowdAgent* a = CrowdAgentOf(*agent)) Apply(*agent, *a);
}

}  // namespace engine
