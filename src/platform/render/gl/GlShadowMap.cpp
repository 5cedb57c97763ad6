#include "platform/render/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in mat4 instanceModel;
uniform mat4 lightViewProjection;
void main() { gl_Position = lightViewProjection * instanceModel * vec4(position, 1.0); }
)";

constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// The texture grows in steps of this many texels a side, to hold the largest drawn rectangle yet.
constexpr int kSizeStep = 256;
// The receivers' spread is laid over at most this many texels: finer costs the software
// rasteriser more to clear, fill and sample than it shows.
constexpr int kCoverTexels = 1024;
// Texels past the receivers' boxes that a lookup reaches: the push along the normal, the filter's
// taps and their bilinear neighbours.
constexpr int kLookupReach = 5;
// The texel size takes values 2^(k/4) world units; never below a millimetre.
constexpr float kStepsPerOctave = 4.0f;
constexpr float kSmallestTexel = 1e-3f;
// The texel size shrinks only once the spread asks for a size below this part of the current one.
constexpr float kShrinkBelow = 0.7f;

}  // namespace

std::unique_ptr<GlShadowMap> GlShadowMap::Create(int size, std::string& error) {
    std::unique_ptr<GlShadowMap> map(new GlShadowMap());
    map->_program = GlProgram::Build("shadow", kShadowVertex, kShadowFragment, error);
    if (!map->_program) return nullptr;
    map->_lightLocation = map->_program->Location("lightViewProjection");
    map->_size = size;
    map->_allocated = std::min(size, kSizeStep);

    glGenTextures(1, &map->_texture);
    glBindTexture(GL_TEXTURE_2D, map->_texture);
    // 24 bits, though 16 resolve the sun's view finely enough: 24 is the software rasteriser's own
    // depth format, and with 16 its depth writes and the lit shaders' comparison taps cost a tenth
    // of the busiest level's frame more, for 2 MB of memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, map->_allocated, map->_allocated, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a comparison sampler blends four depth tests per tap: softer edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Outside the map nothing is known to cast: the border's far depth leaves such points lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glBindTexture(GL_TEXTURE_2D, 0);

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &map->_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map->_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->_texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the shadow map's framebuffer is incomplete (status " + std::to_string(status) + ")";
        return nullptr;
    }
    return map;
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

void GlShadowMap::Fit(const std::array<glm::vec3, 8>& viewSlice, const glm::vec3& direction,
                      float reachBehind) {
    glm::vec3 centre(0.0f);
    for (const glm::vec3& corner : viewSlice) centre += corner / 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& corner : viewSlice) radius = std::max(radius, glm::length(corner - centre));
    // In steps, so that the depth range does not change with every small turn of the camera.
    radius = std::ceil(radius * 4.0f) / 4.0f;

    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 upHint =
        std::abs(forward.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 right = glm::normalize(glm::cross(forward, upHint));
    const glm::vec3 up = glm::cross(right, forward);
    const float back = radius + reachBehind;
    const glm::vec3 eye = centre - forward * back;
    _view = glm::mat4(1.0f);
    for (int i = 0; i < 3; ++i) {
        _view[i][0] = right[i];
        _view[i][1] = up[i];
        _view[i][2] = -forward[i];
    }
    _view[3][2] = glm::dot(forward, eye);
    _depthRange = back + radius;

    const glm::vec2 across(glm::dot(centre, right), glm::dot(centre, up));
    _reach = glm::vec4(across - radius, across + radius);
    _covered = glm::vec4(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    _cover = glm::ivec4(0);
}

void GlShadowMap::Cover(const Bounds& receiver) {
    // The sun's projection is orthographic, so the receiver's box in its view is the box of its
    // corners.
    const Bounds box = receiver.Transformed(_view);
    const glm::vec2 low = glm::max(glm::vec2(box.min), glm::vec2(_reach.x, _reach.y));
    const glm::vec2 high = glm::min(glm::vec2(box.max), glm::vec2(_reach.z, _reach.w));
    if (low.x > high.x || low.y > high.y) return;
    _covered = glm::vec4(glm::min(glm::vec2(_covered.x, _covered.y), low),
                         glm::max(glm::vec2(_covered.z, _covered.w), high));
}

void GlShadowMap::Settle() {
    _cover = glm::ivec4(0);
    if (_covered.x > _covered.z || _covered.y > _covered.w) return;
    const float spread = std::max(_covered.z - _covered.x, _covered.w - _covered.y);
    const int usable = std::min(kCoverTexels, _size - 2 * kLookupReach - 2);
    const float wanted = std::max(spread / static_cast<float>(usable), kSmallestTexel);
    // Keeping last frame's size while the spread shrinks by less than two steps means a thing
    // walking along the edge of what is covered never makes the size flicker between two steps.
    float texel = std::exp2(std::ceil(std::log2(wanted) * kStepsPerOctave) / kStepsPerOctave);
    if (_texelWorld > 0.0f && wanted <= _texelWorld && wanted > _texelWorld * kShrinkBelow)
        texel = _texelWorld;
    _texelWorld = texel;

    // A lookup reaches past its point along the surface normal and round it by the filter's taps.
    const glm::ivec2 low =
        glm::ivec2(glm::floor(glm::vec2(_covered.x, _covered.y) / texel)) - glm::ivec2(kLookupReach);
    const glm::ivec2 high =
        glm::ivec2(glm::ceil(glm::vec2(_covered.z, _covered.w) / texel)) + glm::ivec2(kLookupReach);
    _origin = low;
    const glm::ivec2 extent = glm::min(high - low, glm::ivec2(_size));
    _cover = glm::ivec4(0, 0, extent.x, extent.y);
}

bool GlShadowMap::Casts(const Bounds& caster) const {
    if (CoverEmpty()) return false;
    const Bounds box = caster.Transformed(_view);
    const glm::vec2 low = glm::vec2(_origin) * _texelWorld;
    const glm::vec2 high = glm::vec2(_origin + glm::ivec2(_cover.z, _cover.w)) * _texelWorld;
    return box.max.x >= low.x && box.min.x <= high.x && box.max.y >= low.y && box.min.y <= high.y &&
           box.max.z >= -_depthRange && box.min.z <= 0.0f;
}

glm::mat4 GlShadowMap::ShadowMatrix() const {
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return toTexture * _lightViewProjection;
}

glm::vec4 GlShadowMap::Footprint(const Bounds& caster) const {
    const Bounds box = caster.Transformed(ShadowMatrix());
    const float reach = static_cast<float>(kLookupReach) / static_cast<float>(_allocated);
    return {box.min.x - reach, box.min.y - reach, box.max.x + reach, box.max.y + reach};
}

void GlShadowMap::Begin() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, _previousViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const glm::ivec2 extent(_cover.z, _cover.w);
    const int needed =
        std::min(_size, (std::max(extent.x, extent.y) + kSizeStep - 1) / kSizeStep * kSizeStep);
    if (needed > _allocated) {
        _allocated = needed;
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _allocated, _allocated, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // The texture's corner is the rectangle's, one texel of the grid one of the texture.
    const glm::vec2 low = glm::vec2(_origin) * _texelWorld;
    const float side = static_cast<float>(_allocated) * _texelWorld;
    _lightViewProjection = glm::ortho(low.x, low.x + side, low.y, low.y + side, 0.0f, _depthRange) * _view;
    glViewport(0, 0, _allocated, _allocated);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // The whole texture is cleared to the far depth: a surface beyond the rectangle's edge looks up
    // the texels past it, and must find them lit, as it finds the border. Casters are drawn into
    // the rectangle only.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, extent.x, extent.y);
    // The faces turned to the sun go into the map, its nearest surfaces. A floor then finds a wall
    // standing on it in front of it right up to the wall's foot, and the joints of a floor's pieces
    // and the edges of a wall's lit top find the surface itself, not a far side a few millimetres
    // behind; the lit shaders compare each surface with itself where their taps fall and lift it by
    // a texel's worth of its slope, and no depth bias is added here: one would push the wall's
    // surfaces back towards the floor they stand on. The sun's view has no mirror, so faces seen
    // from outside arrive counter-clockwise here.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    _program->Use();
    GlProgram::Set(_lightLocation, _lightViewProjection);
}

void GlShadowMap::Draw(const GlMesh& mesh, int instances) {
    glBindVertexArray(mesh.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

void GlShadowMap::End() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_previousFramebuffer));
    glViewport(_previousViewport[0], _previousViewport[1], _previousViewport[2], _previousViewport[3]);
}

}  // namespace engine
