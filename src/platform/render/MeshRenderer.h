#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveType.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Draws a procedural mesh with a material. In data:
///     {"type": "MeshRenderer", "fields": {"_mesh": "Capsule", "_radius": 0.3, "_height": 1.8,
///      "_material": {"asset": "Material/CommonOpaque"}}}
/// `_size` (full size, default [1, 1, 1]) shapes boxes and planes (x by z); `_radius` (0.5) and
/// `_height` (2) shape spheres, capsules, cylinders and cones. The mesh is built when first needed
/// and again after a shape setter.
class MeshRenderer : public Renderer {
    INK_OBJECT(MeshRenderer, Renderer)

public:
    static void Reflect(FieldList<MeshRenderer>& f);

    PrimitiveType Shape() const { return _mesh; }
    void SetShape(PrimitiveType shape);
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

    /// The mesh drawn: the shape's, or the one given with SetMesh.
    const Mesh& GetMesh() const;
    /// Draws this mesh instead of a procedural shape, until a shape setter is called; nullptr goes
    /// back to the shape.
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    /// The round shape (sphere, capsule, cylinder, cone) with Mesh::CoarseSegments, drawn in its
    /// place where it is seen a few pixels across; nullptr for boxes, planes and a mesh given with
    /// SetMesh, which are always drawn as they are.
    const Mesh* CoarseMesh() const;
    /// How wide the shape is across its axis in its own space: the diameter of a round shape (the
    /// coarse mesh's outline strays from round by a share of it).
    float RoundWidth() const { return 2.0f * _radius; }

    engine::Bounds Bounds() const override;

protected:
    void OnCopied(const Component& source) override;

private:
    PrimitiveType _mesh = PrimitiveType::Box;
    glm::vec3 _size{1.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    mutable std::shared_ptr<const Mesh> _built;
    mutable std::shared_ptr<const Mesh> _coarse;
    bool _given = false;  // the mesh came from SetMesh
};

}  // namespace engine
