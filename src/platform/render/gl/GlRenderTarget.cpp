/*
 * Keeps a framebuffer with a colour buffer and optional depth, rebuilt only when what is asked of
 * it changes. Resize picks a texture for one sample a pixel or a multisampled renderbuffer for
 * more, and records what it made. Bind and Resolve take their rectangle from that recorded size,
 * so a successful Resize must come before them. Release returns to the unmade state, which is also
 * where a failed Resize ends.
 */
#include "platform/render/gl/GlRenderTarget.h"

#include <epoxy/gl.h>

namespace engine {

GlRenderTarget::~GlRenderTarget() {
    Release();
}

// GL ignores the name 0 when deleting, so this works on a target never made, half made or already
// released.
void GlRenderTarget::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
    _framebuffer = _texture = _color = _depth = 0;
    _size = glm::ivec2(0);
}

bool GlRenderTarget::Resize(glm::ivec2 size, Format format, int samples, bool depth, std::string& error) {
    // 0, 1 and negatives all become 1, so asking for 0 after 1 matches below and rebuilds nothing.
    samples = samples > 1 ? samples : 1;
    if (_framebuffer && size == _size && format == _format && samples == _samples && depth == _depthWanted)
        return true;
    Release();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const GLenum colorFormat = format == Format::HalfFloat ? GL_RGBA16F : GL_RGBA8;

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (samples > 1) {
        glGenRenderbuffers(1, &_color);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    } else {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), size.x, size.y, 0, GL_RGBA,
                     format == Format::HalfFloat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
        // Linear: a picture drawn at a lower render scale is stretched smoothly onto the screen.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamped, so that linear filtering at the border doesn't mix in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    if (depth) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        // 0 samples, not 1, for a plain target: a count of 1 may give multisampled storage, which
        // can't sit beside a texture and would leave the framebuffer incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24,
                                         size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Put back before the status is acted on, so the caller's draw binding survives a failure too.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the scene framebuffer of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                " with " + std::to_string(samples) + (samples == 1 ? " sample" : " samples") +
                " is incomplete (status " + std::to_string(status) + ")";
        Release();
        return false;
    }
    _size = size;
    _format = format;
    _samples = samples;
    _depthWanted = depth;
    return true;
}

void GlRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void GlRenderTarget::Resolve(unsigned int into) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    // Reading from a multisampled buffer needs both rectangles the same size, so nothing is scaled
    // here.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, into);
}

}  // namespace engine
