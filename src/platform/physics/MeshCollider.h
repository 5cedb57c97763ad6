#pragma once

#include <vector>

#include "platform/physics/Collider.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

/// A triangle mesh (three indices per triangle into `Vertices`, in the object's local space), from
/// scene data or set by code. A concave mesh is for static and kinematic objects (floors, walls,
/// level geometry); a `Convex` one is the convex hull of the vertices and can fall and tumble.
class MeshCollider final : public Collider {
    INK_OBJECT(MeshCollider, Collider)

public:
    MeshCollider();
    ~MeshCollider() override;

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);

    static void Reflect(FieldList<MeshCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;
    /// A triangle mesh's shape points into the collider's own triangles.
    bool ShapeStandsAlone() const override { return false; }

private:
    bool MeshIsValid();

    std::vector<glm::vec3> _vertices;
    std::vector<int> _indices;
    bool _convex = false;
    // The triangle tree is built once per mesh; each scale wraps it without rebuilding.
    std::unique_ptr<btTriangleIndexVertexArray> _triangles;
    std::unique_ptr<btBvhTriangleMeshShape> _tree;
};

}  // namespace engine
