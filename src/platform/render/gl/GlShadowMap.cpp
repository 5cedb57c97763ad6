#include "platform/render/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in mat4 instanceModel;
uniform mat4 lightViewProjection;
void main() { gl_Position = lightViewProjection * instanceModel * vec4(position, 1.0); }
)";

constexpr const char* kFragment = R"(#version 330 core
void main() {}
)";

// The texture grows in steps of this many texels a side, to hold the largest drawn rectangle yet.
constexpr int kSizeStep = 256;

}  // namespace

std::unique_ptr<GlShadowMap> GlShadowMap::Create(int size, std::string& error) {
    std::unique_ptr<GlShadowMap> map(new GlShadowMap());
    map->_program = GlProgram::Build("shadow", kVertex, kFragment, error);
    if (!map->_program) return nullptr;
    map->_lightLocation = map->_program->Location("lightViewProjection");
    map->_size = size;
    map->_allocated = std::min(size, kSizeStep);

    glGenTextures(1, &map->_texture);
    glBindTexture(GL_TEXTURE_2D, map->_texture);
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
    // A radius in steps keeps the texel size, and so the snapping below, steady from frame to frame.
    radius = std::ceil(radius * 4.0f) / 4.0f;

    const glm::vec3 dir = glm::normalize(direction);
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const float back = radius + reachBehind;
    const glm::mat4 view = glm::lookAt(centre - dir * back, centre, up);
    glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, back + radius);

    // Move the map by whole texels only: the world origin's image lands on a texel corner.
    const glm::vec4 origin = projection * view * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const glm::vec2 texels = glm::vec2(origin) * (static_cast<float>(_size) * 0.5f);
    const glm::vec2 offset = (glm::round(texels) - texels) * (2.0f / static_cast<float>(_size));
    projection[3][0] += offset.x;
    projection[3][1] += offset.y;

    _lightViewProjection = projection * view;
    _texelWorld = 2.0f * radius / static_cast<float>(_size);
}

void GlShadowMap::ClearCover() {
    _cover = glm::ivec4(_size, _size, 0, 0);
}

void GlShadowMap::Cover(const Bounds& receiver) {
    // The sun's projection is orthographic, so the receiver's box in it is the box of its corners.
    const Bounds box = receiver.Transformed(_lightViewProjection);
    const float half = static_cast<float>(_size) * 0.5f;
    // A lookup reaches a texel and a half out along the surface normal and a texel round it.
    constexpr float reach = 4.0f;
    const glm::ivec2 low(glm::floor((glm::vec2(box.min) + 1.0f) * half - reach));
    const glm::ivec2 high(glm::ceil((glm::vec2(box.max) + 1.0f) * half + reach));
    const glm::ivec2 clampedLow = glm::clamp(low, glm::ivec2(0), glm::ivec2(_size));
    const glm::ivec2 clampedHigh = glm::clamp(high, glm::ivec2(0), glm::ivec2(_size));
    if (clampedLow.x >= clampedHigh.x || clampedLow.y >= clampedHigh.y) return;
    _cover = glm::ivec4(glm::min(glm::ivec2(_cover), clampedLow),
                        glm::max(glm::ivec2(_cover.z, _cover.w), clampedHigh));
}

bool GlShadowMap::Casts(const Bounds& caster) const {
    if (CoverEmpty()) return false;
    const Bounds box = caster.Transformed(_lightViewProjection);
    const float texel = 2.0f / static_cast<float>(_size);
    const glm::vec2 low = glm::vec2(_cover.x, _cover.y) * texel - 1.0f;
    const glm::vec2 high = glm::vec2(_cover.z, _cover.w) * texel - 1.0f;
    return box.max.x >= low.x && box.min.x <= high.x && box.max.y >= low.y && box.min.y <= high.y &&
           box.max.z >= -1.0f && box.min.z <= 1.0f;
}

glm::mat4 GlShadowMap::ShadowMatrix() const {
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return toTexture * _drawViewProjection;
}

void GlShadowMap::Begin() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, _previousViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The texture holds the drawn rectangle only: the projection is moved and scaled so that the
    // rectangle's corner falls on the texture's, a texel of the map still one of the texture.
    const glm::ivec2 extent(_cover.z - _cover.x, _cover.w - _cover.y);
    const int needed =
        std::min(_size, (std::max(extent.x, extent.y) + kSizeStep - 1) / kSizeStep * kSizeStep);
    if (needed > _allocated) {
        _allocated = needed;
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _allocated, _allocated, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    const float scale = static_cast<float>(_size) / static_cast<float>(_allocated);
    glm::mat4 toTexture(1.0f);
    toTexture[0][0] = toTexture[1][1] = scale;
    toTexture[3][0] = scale - 1.0f - 2.0f * static_cast<float>(_cover.x) / static_cast<float>(_allocated);
    toTexture[3][1] = scale - 1.0f - 2.0f * static_cast<float>(_cover.y) / static_cast<float>(_allocated);
    _drawViewProjection = toTexture * _lightViewProjection;
    glViewport(0, 0, _allocated, _allocated);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // The whole texture is cleared to the far depth: a surface beyond the map's edge looks up the
    // texels past the rectangle, and must find them lit, as it finds the border. Casters are drawn
    // into the rectangle only, as they were into the map.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, extent.x, extent.y);
    // Only faces turned away from the sun go into the map: a closed shape's far side shadows just as
    // well, the lit side then never compares against its own depth, and ground planes facing the
    // sun (which shadow nothing above them) cost nothing. The sun's view has no mirror, so faces
    // seen from outside arrive counter-clockwise here.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 2.0f);
    _program->Use();
    GlProgram::Set(_lightLocation, _drawViewProjection);
}

void GlShadowMap::Draw(const GlMesh& mesh, int instances) {
    glBindVertexArray(mesh.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

void GlShadowMap::End() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_previousFramebuffer));
    glViewport(_previousViewport[0], _previousViewport[1], _previousViewport[2], _previousViewport[3]);
}

}  // namespace engine
