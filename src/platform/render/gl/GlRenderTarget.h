#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {

/// An offscreen picture, with depth if asked, that the scene is drawn into: at the window's size a
/// finished one, a byte a channel, copied to the window; at another render scale a half-float one
/// that post-processing stretches over the window, so that exposure can bring back highlights
/// lighting pushed past white. Either can hold several samples a pixel, averaged when copied out.
class GlRenderTarget {
public:
    enum class Format { HalfFloat, Bytes };

    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    /// Makes the buffers this size, format, sample count (1 or less: a texture that can be read,
    /// more: multisampled buffers that only Resolve can read) and depth if they are not
    /// already; false with `error` if the driver refuses.
    bool Resize(glm::ivec2 size, Format format, int samples, bool depth, std::string& error);
    /// Gives the driver its memory back; the next Resize makes it again.
    void Release();
    glm::ivec2 Size() const { return _size; }
    bool Made() const { return _framebuffer != 0; }
    /// Binds it for drawing, with the viewport over all of it.
    void Bind() const;
    /// Copies the colour, each pixel's samples averaged, into the framebuffer `into` (0: the window)
    /// of the same size, and leaves that one bound for drawing.
    void Resolve(unsigned int into) const;
    unsigned int Framebuffer() const { return _framebuffer; }
    /// 0 when multisampled.
    unsigned int ColorTexture() const { return _texture; }

private:
    glm::ivec2 _size{0};
    Format _format = Format::HalfFloat;
    int _samples = 0;
    bool _depthWanted = false;
    unsigned int _framebuffer = 0;
    unsigned int _texture = 0;
    unsigned int _color = 0;  // a multisampled target's colour buffer
    unsigned int _depth = 0;
};

}  // namespace engine
