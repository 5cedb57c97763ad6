#pragma once

#include <cstddef>
#include <span>

namespace engine {

/// Vertices built on the CPU every frame (the interface's quads, trails, particles), drawn from a
/// vertex array over one buffer that each draw refills. Needs the GL context current for its life.
class GlVertexStream {
public:
    GlVertexStream();
    ~GlVertexStream();
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;

    /// Declares float attribute `index`: `components` floats at `offset` in vertices `stride` apart.
    void Attribute(unsigned int index, int components, std::size_t stride, std::size_t offset);

    /// Draws `vertices` as `primitive`s; leaves the stream's vertex array bound.
    template <class Vertex>
    void Draw(unsigned int primitive, std::span<const Vertex> vertices) {
        Draw(primitive, vertices.data(), vertices.size_bytes(), vertices.size());
    }

    /// Replaces what the array buffer `buffer` holds with `bytes` from `data`, leaving it bound. A fresh
    /// store each time lets the driver keep the previous one until the GPU is done with it.
    static void Refill(unsigned int buffer, const void* data, std::size_t bytes);

private:
    void Draw(unsigned int primitive, const void* data, std::size_t bytes, std::size_t count);

    unsigned int _vertexArray = 0;
    unsigned int _buffer = 0;
};

}  // namespace engine
