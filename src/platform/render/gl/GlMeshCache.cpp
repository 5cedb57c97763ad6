/*
 * Uploads a mesh on first use and hands out the same GPU copy for equal content. Get finds the
 * copy by key, fills its buffers when the key is new, and stamps it with the current frame;
 * EndFrame compares those stamps to release copies gone unused. Every vertex array reads its
 * instance attributes from one shared buffer, so UploadInstances has to run before the draw that
 * needs them.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlInstance.h"
#include "platform/render/gl/GlVertexStream.h"

namespace engine {

GlMeshCache::GlMeshCache() {
    // Created before any mesh, since each vertex array records this buffer's name when Get sets it
    // up.
    glGenBuffers(1, &_instanceBuffer);
}

GlMeshCache::~GlMeshCache() {
    for (auto& [key, mesh] : _meshes) Release(mesh);
    glDeleteBuffers(1, &_instanceBuffer);
}

void GlMeshCache::UploadInstances(std::span<const GlInstance> instances) {
    GlVertexStream::Refill(_instanceBuffer, instances.data(), instances.size_bytes());
}

GlMeshCache::Key GlMeshCache::KeyOf(const Mesh& mesh) {
    // With the counts in the key, meshes of different sizes stay apart even if their fingerprints
    // collide.
    return {mesh.Fingerprint(), static_cast<std::uint32_t>(mesh.Positions().size()),
            static_cast<std::uint32_t>(mesh.Indices().size())};
}

bool GlMeshCache::IsConvex(const Mesh& mesh) {
    // Looked at once, when a mesh is uploaded; a few hundred vertices is a primitive shape's size.
    constexpr size_t kLargestExamined = 1024;
    const std::vector<glm::vec3>& positions = mesh.Positions();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    // Rejecting an empty mesh also protects positions[0] below. The size limit bounds the work,
    // which is triangles times vertices.
    if (positions.empty() || positions.size() > kLargestExamined || indices.size() % 3 != 0) return false;
    glm::vec3 low = positions[0], high = positions[0];
    for (const glm::vec3& p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Rounding in the shape's own construction, at its own scale.
    const float tolerance = 1e-4f * std::max(glm::length(high - low), 1e-6f);
    for (size_t i = 0; i < indices.size(); i += 3) {
        if (indices[i] >= positions.size() || indices[i + 1] >= positions.size() ||
            indices[i + 2] >= positions.size())
            return false;
        const glm::vec3& a = positions[indices[i]];
        // Points outward only for triangles wound counter-clockwise as seen from outside; a solid
        // wound the other way is reported as not convex.
        const glm::vec3 cross = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        const float area = glm::length(cross);
        if (area < 1e-12f) continue;  // degenerate: no plane of its own
        const glm::vec3 outward = cross / area;
        // The tolerance follows the bounding box's diagonal: for a unit cube, 1.732 long, a vertex
        // may stand out by about 0.00017.
        for (const glm::vec3& p : positions)
            if (glm::dot(outward, p - a) > tolerance) return false;
    }
    // A mesh with vertices but no triangles also ends here, as no plane rules it out.
    return true;
}

bool GlMeshCache::IsFaceted(const Mesh& mesh) {
    const std::vector<glm::vec3>& normals = mesh.Normals();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    if (indices.empty() || indices.size() % 3 != 0) return false;
    for (size_t i = 0; i < indices.size(); i += 3) {
        if (indices[i] >= normals.size() || indices[i + 1] >= normals.size() ||
            indices[i + 2] >= normals.size())
            return false;
        const glm::vec3& n = normals[indices[i]];
        // Compared exactly, so even slightly differing corner normals make the mesh count as
        // smooth.
        if (normals[indices[i + 1]] != n || normals[indices[i + 2]] != n) return false;
    }
    return true;
}

const GlMesh& GlMeshCache::Get(const Mesh& mesh) {
    const Key key = KeyOf(mesh);
    auto [it, inserted] = _meshes.try_emplace(key);
    // References into an unordered_map survive later insertions, so the result stays valid until
    // EndFrame erases this entry.
    GlMesh& gpu = it->second;
    // Stamped on hits too, or a mesh drawn every frame would still age out.
    gpu.lastUsedFrame = _frame;
    if (!inserted) return gpu;

    std::vector<float> interleaved;
    interleaved.reserve(mesh.Positions().size() * 6);
    for (size_t i = 0; i < mesh.Positions().size(); ++i) {
        const glm::vec3& p = mesh.Positions()[i];
        // Read by the position's index, so a mesh must have at least as many normals as positions.
        const glm::vec3& n = mesh.Normals()[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so this has to happen while
    // that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // An attribute pointer captures the array buffer bound at the time of the call. Switching here
    // makes attributes 2 to 9 read instances, while 0 and 1 stay with the mesh's own vertices.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    constexpr GLsizei stride = sizeof(GlInstance);
    // An attribute holds at most four floats, so a matrix takes one per column: column 2 of the
    // model is attribute 4, 32 bytes into the matrix. The divisor of 1 advances it once per
    // instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(
            2 + column, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(offsetof(GlInstance, model) + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(2 + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(6 + column);
        glVertexAttribPointer(
            6 + column, 3, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(offsetof(GlInstance, normal) + column * sizeof(glm::vec3)));
        glVertexAttribDivisor(6 + column, 1);
    }
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlInstance, tint)));
    glVertexAttribDivisor(9, 1);
    // Unbound so that a later index buffer binding does not alter this mesh's array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.Indices().size());
    gpu.convex = IsConvex(mesh);
    gpu.faceted = IsFaceted(mesh);
    return gpu;
}

void GlMeshCache::EndFrame(std::uint64_t keepFrames) {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // With keepFrames at 600, a copy last used in frame 10 is released at the end of frame
        // 611. Stamps never exceed _frame, so the unsigned difference cannot wrap.
        if (_frame - it->second.lastUsedFrame > keepFrames) {
            Release(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    // Advanced after the sweep, so copies used in the frame just ended had an age of 0.
    ++_frame;
}

void GlMeshCache::Release(GlMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
}

}  // namespace engine
