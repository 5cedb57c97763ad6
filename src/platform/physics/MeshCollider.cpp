/*
 * Turns vertices and indices into a Bullet shape at the scale PhysicsWorld asks for. A convex mesh
 * becomes a fresh hull with the scale baked into its points, and its indices are ignored. A
 * concave one builds an unscaled triangle tree on first use and wraps it for each scale. Unusable
 * data gives an empty shape.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"

INK_REGISTER(engine::MeshCollider)

void engine::MeshCollider::Reflect(FieldList<MeshCollider>& f) {
    f.Add("_vertices", &MeshCollider::_vertices)
        .Add("_indices", &MeshCollider::_indices)
        .Add("_convex", &MeshCollider::_convex);
}

namespace engine {

namespace {
// Bullet inflates a hull by its margin; keep it small so a convex mesh stays close to its vertices.
constexpr float kHullMargin = 0.01f;
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // The tree refers to the triangle array, which points into both vectors, so new data makes
    // both stale.
    _tree.reset();
    _triangles.reset();
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

// Bullet follows the indices without checking them, so a bad one would read outside the vertices.
// With 4 vertices, index 3 passes and 4 fails.
bool MeshCollider::MeshIsValid() {
    if (_indices.size() % 3 != 0) {
        Log::Error(ToString() + ": mesh index count " + std::to_string(_indices.size()) +
                   " is not a multiple of 3; the collider has no shape");
        return false;
    }
    for (int i : _indices) {
        if (i < 0 || static_cast<size_t>(i) >= _vertices.size()) {
            Log::Error(ToString() + ": mesh index " + std::to_string(i) + " is outside the " +
                       std::to_string(_vertices.size()) + " vertices; the collider has no shape");
            return false;
        }
    }
    return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) {
    if (_convex) {
        if (_vertices.empty()) return std::make_unique<btEmptyShape>();
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds, which are then worked out once after the last point.
        for (const glm::vec3& v : _vertices) hull->addPoint(bullet::ToBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(kHullMargin);
        return hull;
    }
    if (_indices.empty() || !MeshIsValid()) return std::make_unique<btEmptyShape>();
    if (!_tree) {
        static_assert(sizeof(glm::vec3) == 3 * sizeof(btScalar), "vertices are handed to Bullet in place");
        _triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(_indices.size() / 3), _indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(_vertices.size()), reinterpret_cast<btScalar*>(_vertices.data()),
            static_cast<int>(sizeof(glm::vec3)));
        _tree = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
    }
    // The wrapper keeps a plain pointer to the tree, so this collider must outlive the shape.
    return std::make_unique<btScaledBvhTriangleMeshShape>(_tree.get(), bullet::ToBt(scale));
}

}  // namespace engine
