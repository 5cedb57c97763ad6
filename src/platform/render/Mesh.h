#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Bounds.h"
#include "platform/render/PrimitiveType.h"

namespace engine {

/// Triangles in an object's local space: positions, one normal per position, three indices per
/// triangle and the box around them.
///
/// Winding: seen from outside a shape, each triangle's corners a, b, c satisfy
/// dot(cross(b - a, c - a), outward normal) > 0. The camera's view matrix contains a reflection
/// (see Camera::ViewMatrix), so front faces reach clip space clockwise: the GL backend draws with
/// glFrontFace(GL_CW).
///
/// The procedural shapes are centred on the origin, their axis (capsule, cylinder, cone) along +y.
class Mesh {
public:
    /// Segments around the axis of round shapes. Twelve keep the figures' limbs and heads round in
    /// outline at the sizes the camera shows them, with smooth shading over the facets, for a quarter
    /// of the triangles of twice as many: a crowd of thirty is drawn twice a frame (shadow and view).
    static constexpr int RoundSegments = 12;
    /// The segments of the same shapes where they are seen a few pixels across: their outline strays
    /// from round by under 4 % of the radius, under half a pixel below 13 pixels across, for under
    /// half the triangles of a sphere or capsule. A software rasteriser pays for a triangle's setup
    /// and for every 4 x 4 block of pixels it touches, however few of them it covers.
    static constexpr int CoarseSegments = 8;

    /// A box of the given full size.
    static std::shared_ptr<const Mesh> Box(const glm::vec3& size);
    /// Round shapes take `segments` around their axis (a multiple of four, at least four).
    static std::shared_ptr<const Mesh> Sphere(float radius, int segments = RoundSegments);
    /// `height` is the whole length, caps included; it is at least twice the radius.
    static std::shared_ptr<const Mesh> Capsule(float radius, float height, int segments = RoundSegments);
    static std::shared_ptr<const Mesh> Cylinder(float radius, float height, int segments = RoundSegments);
    /// A flat rectangle in the xz-plane facing +y, `size.x` by `size.y`.
    static std::shared_ptr<const Mesh> Plane(const glm::vec2& size);
    /// Base circle at -height/2, tip at +height/2.
    static std::shared_ptr<const Mesh> Cone(float radius, float height, int segments = RoundSegments);

    const std::vector<glm::vec3>& Positions() const { return _positions; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    size_t TriangleCount() const { return _indices.size() / 3; }
    const engine::Bounds& Bounds() const { return _bounds; }
    /// A hash of all the mesh holds, taken once when it is built: renderers build their own meshes,
    /// but equal shapes have equal fingerprints, so the GPU keeps one copy for all of them.
    std::uint64_t Fingerprint() const { return _fingerprint; }

private:
    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Two triangles a b c and a c d of a quad whose corners run counter-clockwise seen from outside.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// A surface of revolution about y through the profile points (radius, y), ordered from top to
    /// bottom, with their normals (radial, vertical).
    void AddRevolution(const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& normals,
                       int segments);
    /// A flat disc at height y facing up (+1) or down (-1).
    void AddDisc(float radius, float y, float facing, int segments);
    /// Takes the bounds and the fingerprint once every triangle is in.
    void Finish();

    std::vector<glm::vec3> _positions;
    std::vector<glm::vec3> _normals;
    std::vector<uint32_t> _indices;
    engine::Bounds _bounds;
    std::uint64_t _fingerprint = 0;
};

}  // namespace engine
