#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {

/// An offscreen picture with depth: the 3D scene is drawn into it at the render scale, then the final
/// pass reads its colour. The colour is half-float so that exposure can bring back highlights that
/// lighting pushed past white.
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    /// Makes the buffers this size if they are not already; false with `error` if the driver refuses.
    bool Resize(glm::ivec2 size, std::string& error);
    glm::ivec2 Size() const { return _size; }
    /// Binds it for drawing, with the viewport over all of it.
    void Bind() const;
    unsigned int ColorTexture() const { return _color; }

private:
    void Release();

    glm::ivec2 _size{0};
    unsigned int _framebuffer = 0;
    unsigned int _color = 0;
    unsigned int _depth = 0;
};

}  // namespace engine
