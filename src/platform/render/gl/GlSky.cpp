#include "platform/render/gl/GlSky.h"

#include <epoxy/gl.h>

#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

// One triangle that covers the whole target, at the far depth. The way from the eye through a
// point of the screen changes linearly across it (the near and far planes' points both do), so it
// is worked out at the three corners and carried to every pixel, which only normalises it.
constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 inverseViewProjection;
out vec3 direction;
void main() {
    vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    direction = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 direction;
uniform vec3 zenith;
uniform vec3 horizon;
out vec4 color;
void main() {
    float elevation = asin(clamp(normalize(direction).y, 0.0, 1.0)) / 1.5707963;
    color = vec4(mix(horizon, zenith, elevation), 1.0);
}
)";

}  // namespace

std::unique_ptr<GlSky> GlSky::Create(std::string& error) {
    std::unique_ptr<GlSky> sky(new GlSky());
    sky->_program = GlProgram::Build("sky", kSkyVertex, kSkyFragment, error);
    if (!sky->_program) return nullptr;
    sky->_inverseLocation = sky->_program->Location("inverseViewProjection");
    sky->_zenithLocation = sky->_program->Location("zenith");
    sky->_horizonLocation = sky->_program->Location("horizon");
    glGenVertexArrays(1, &sky->_vertexArray);
    return sky;
}

GlSky::~GlSky() {
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlSky::Draw(const glm::mat4& inverseViewProjection, const glm::vec3& zenith, const glm::vec3& horizon) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _program->Use();
    GlProgram::Set(_inverseLocation, inverseViewProjection);
    GlProgram::Set(_zenithLocation, zenith);
    GlProgram::Set(_horizonLocation, horizon);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
