/*
 * Turns a shape and its dimensions into meshes on demand and keeps two of them: the full one and,
 * for round shapes, a coarser one. The shape setters drop both, and the next GetMesh or CoarseMesh
 * call builds from the current fields. A mesh passed to SetMesh sits in the same slot as a built
 * one, with _given telling the two apart.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"

INK_REGISTER(engine::MeshRenderer)

void engine::MeshRenderer::Reflect(FieldList<MeshRenderer>& f) {
    f.Add("_mesh", &MeshRenderer::_mesh)
        .Add("_size", &MeshRenderer::_size)
        .Add("_radius", &MeshRenderer::_radius)
        .Add("_height", &MeshRenderer::_height);
}

namespace engine {

void MeshRenderer::SetShape(PrimitiveType shape) {
    _mesh = shape;
    // Dropping _built also drops a mesh from SetMesh, so _given has to be cleared with it.
    _built.reset();
    _coarse.reset();
    _given = false;
}

void MeshRenderer::SetSize(const glm::vec3& size) {
    _size = size;
    _built.reset();
    _coarse.reset();
    _given = false;
}

void MeshRenderer::SetRadius(float radius) {
    _radius = radius;
    _built.reset();
    _coarse.reset();
    _given = false;
}

void MeshRenderer::SetHeight(float height) {
    _height = height;
    _built.reset();
    _coarse.reset();
    _given = false;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    // Tested before the move below, which leaves mesh null. A null argument empties _built, so
    // GetMesh builds the shape again.
    _given = mesh != nullptr;
    _built = std::move(mesh);
    _coarse.reset();
}

const Mesh* MeshRenderer::CoarseMesh() const {
    if (_given) return nullptr;
    if (!_coarse) {
        switch (_mesh) {
        case PrimitiveType::Sphere:
            _coarse = Mesh::Sphere(_radius, Mesh::CoarseSegments);
            break;
        case PrimitiveType::Capsule:
            _coarse = Mesh::Capsule(_radius, _height, Mesh::CoarseSegments);
            break;
        case PrimitiveType::Cylinder:
            _coarse = Mesh::Cylinder(_radius, _height, Mesh::CoarseSegments);
            break;
        case PrimitiveType::Cone:
            _coarse = Mesh::Cone(_radius, _height, Mesh::CoarseSegments);
            break;
        case PrimitiveType::Box:
        case PrimitiveType::Plane:
        default:
            return nullptr;
        }
    }
    return _coarse.get();
}

const Mesh& MeshRenderer::GetMesh() const {
    if (!_built) {
        switch (_mesh) {
        case PrimitiveType::Sphere:
            _built = Mesh::Sphere(_radius);
            break;
        case PrimitiveType::Capsule:
            _built = Mesh::Capsule(_radius, _height);
            break;
        case PrimitiveType::Cylinder:
            _built = Mesh::Cylinder(_radius, _height);
            break;
        case PrimitiveType::Plane:
            // Planes lie in xz, so the y of the size is unused: [4, 1, 6] gives 4 by 6.
            _built = Mesh::Plane({_size.x, _size.z});
            break;
        case PrimitiveType::Cone:
            _built = Mesh::Cone(_radius, _height);
            break;
        // A value outside the enumeration becomes a box too, so _built is set before it is
        // dereferenced below.
        case PrimitiveType::Box:
        default:
            _built = Mesh::Box(_size);
            break;
        }
    }
    return *_built;
}

engine::Bounds MeshRenderer::Bounds() const {
    // Needs the mesh's local box, so asking for bounds can trigger the build.
    return GetMesh().Bounds().Transformed(GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::OnCopied(const Component& source) {
    Renderer::OnCopied(source);
    // Copies share the source's mesh: meshes never change once built.
    const auto& other = static_cast<const MeshRenderer&>(source);
    // A later setter on either renderer resets only its own pointers, so the other keeps its mesh.
    _built = other._built;
    _coarse = other._coarse;
    _given = other._given;
}

}  // namespace engine
