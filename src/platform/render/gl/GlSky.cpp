#include "platform/render/gl/GlSky.h"

#include <string>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>

#include "platform/core/Log.h"
#include "platform/render/gl/GlGrading.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

// One triangle that covers the whole target, at the far depth. The way from the eye through a
// point of the screen changes linearly across it (the near and far planes' points both do), so it
// is worked out at the three corners and carried to every pixel, which only normalises it.
constexpr const char* kSkyVertex = R"(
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

// Drawn straight into the window it is graded as the scene's surfaces are (GlGrading): the grading
// is affine, so the zenith's and the horizon's colours come graded and their blend is too.
constexpr const char* kSkyFragment = R"(
in vec3 direction;
uniform vec3 zenith;
uniform vec3 horizon;
uniform float vignette;
uniform vec2 pixelSize;
out vec4 color;
void main() {
    // The angle above the horizon over a right angle, from the sine of it: asin(y) is
    // pi/2 - sqrt(1 - y) (a polynomial in y) to within 7e-5 radians (Abramowitz and Stegun 4.4.45),
    // far below what a byte a channel shows, for a root and three products where the driver's
    // own asin costs a software rasteriser many more in every background pixel.
    float y = clamp(normalize(direction).y, 0.0, 1.0);
    float elevation = 1.0 - sqrt(1.0 - y) * (1.5707288 + y * (-0.2121144 + y * (0.0742610 - y * 0.0187293))) / 1.5707963;
    vec3 c = mix(horizon, zenith, elevation);
#if GRADE
    float fromCentre = length(gl_FragCoord.xy * pixelSize - 0.5) / 0.70710678;
    c = clamp(c * (1.0 - vignette * smoothstep(0.3, 1.0, fromCentre)), 0.0, 1.0);
#endif
    color = vec4(c, 1.0);
}
)";

}  // namespace

std::unique_ptr<GlSky> GlSky::Create(std::string& /*error*/) {
    // A run draws the sky one of the two ways (graded at the window's own size, as it is at other
    // render scales), so each is built when first drawn: a program the driver keeps costs about a
    // megabyte, and its compiling the start.
    std::unique_ptr<GlSky> sky(new GlSky());
    glGenVertexArrays(1, &sky->_vertexArray);
    return sky;
}

const GlSky::Program* GlSky::Get(bool graded) {
    Program& p = _programs[graded ? 1 : 0];
    if (p.gl || p.failed) return p.gl ? &p : nullptr;
    const std::string defines =
        std::string("#version 330 core\n#define GRADE ") + (graded ? "1" : "0") + "\n";
    const std::string vertex = defines + kSkyVertex;
    const std::string fragment = defines + kSkyFragment;
    std::string error;
    p.gl = GlProgram::Build("sky", vertex.c_str(), fragment.c_str(), error);
    if (!p.gl) {
        p.failed = true;
        Log::Error(error + "; the sky is left out");
        return nullptr;
    }
    p.inverse = p.gl->Location("inverseViewProjection");
    p.zenith = p.gl->Location("zenith");
    p.horizon = p.gl->Location("horizon");
    p.vignette = p.gl->Location("vignette");
    p.pixelSize = p.gl->Location("pixelSize");
    return &p;
}

GlSky::~GlSky() {
    glDeleteVertexArrays(1, &_vertexArray);
}

GlSky::GlSky() = default;

void GlSky::Draw(const glm::mat4& inverseViewProjection, const glm::vec3& zenith, const glm::vec3& horizon,
                 const GlGrading* grading, const glm::ivec4& area) {
    if (area.z <= area.x || area.w <= area.y) return;
    const Program* program = Get(grading != nullptr);
    if (!program) return;
    const Program& p = *program;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    p.gl->Use();
    GlProgram::Set(p.inverse, inverseViewProjection);
    GlProgram::Set(p.zenith, grading ? grading->matrix * zenith + grading->offset : zenith);
    GlProgram::Set(p.horizon, grading ? grading->matrix * horizon + grading->offset : horizon);
    if (grading) {
        GlProgram::Set(p.vignette, grading->vignette);
        GlProgram::Set(p.pixelSize, grading->pixelSize);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.z - area.x, area.w - area.y);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
