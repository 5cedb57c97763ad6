#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace engine {

class Mesh;
struct GlInstance;

/// A mesh uploaded to the GPU: a vertex array of interleaved positions and normals (attributes 0 and
/// 1) with its indices, and the per-instance model and normal matrices (attributes 2 to 5 and 6 to 8)
/// and tint (attribute 9) read from the cache's instance buffer.
struct GlMesh {
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    unsigned int indexBuffer = 0;
    int indexCount = 0;
    std::uint64_t lastUsedFrame = 0;
    /// Every vertex lies on or behind the plane of every triangle: a convex solid (or a flat
    /// surface), which never casts a shadow on itself. Meshes past a few hundred vertices are not
    /// examined and count as not convex.
    bool convex = false;
    /// Each triangle's three corners have one normal (a box's, a plane's faces): the surface's
    /// normal is the same all over a triangle.
    bool faceted = false;
};

/// The GPU copies of the meshes drawn, one per distinct mesh content: every renderer builds its own
/// procedural Mesh object, but thirty mannequins share a dozen shapes, so buffers are found by what
/// a mesh holds (its counts and the fingerprint of its data) rather than by its address, which a
/// later mesh may reuse. Copies unused for a while are released, so changing shapes do not pile up.
/// Needs the GL context current for its whole life.
class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The GPU copy of `mesh`, uploaded on first sight of its content.
    const GlMesh& Get(const Mesh& mesh);
    /// Ends a frame: copies not used for `keepFrames` frames are released.
    void EndFrame(std::uint64_t keepFrames = 600);
    std::size_t Size() const { return _meshes.size(); }
    /// Puts the instances of the next instanced draw in the buffer every mesh reads them from.
    void UploadInstances(std::span<const GlInstance> instances);

private:
    struct Key {
        std::uint64_t hash;
        std::uint32_t vertexCount;
        std::uint32_t indexCount;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.hash); }
    };
    static Key KeyOf(const Mesh& mesh);
    static bool IsConvex(const Mesh& mesh);
    static bool IsFaceted(const Mesh& mesh);
    static void Release(GlMesh& mesh);

    std::unordered_map<Key, GlMesh, KeyHash> _meshes;
    std::uint64_t _frame = 1;
    unsigned int _instanceBuffer = 0;
};

}  // namespace engine
