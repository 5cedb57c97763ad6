#include "platform/render/gl/GlPostProcess.h"

#include <cmath>
#include <string>

#include <epoxy/gl.h>

#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

constexpr const char* kPostVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Contrast pivots on mid gray; saturation mixes with the Rec. 709 luminance; the vignette darkens
// from a third of the way out to the corners, which it blackens at full intensity. The scene's own
// shaders apply the same grading when they draw straight into the window (GlGrading).
constexpr const char* kPostFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D scene;
uniform float exposureScale;
uniform float contrast;
uniform float saturation;
uniform vec3 tint;
uniform float vignette;
out vec4 color;
void main() {
    vec3 c = texture(scene, uv).rgb * exposureScale;
    c = (c - 0.5) * contrast + 0.5;
    float luminance = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luminance), c, saturation);
    c *= tint;
    float fromCentre = length(uv - 0.5) / 0.70710678;
    c *= 1.0 - vignette * smoothstep(0.3, 1.0, fromCentre);
    color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// A finished picture goes to the window pixel for pixel. A blit would do the same, but the software
// driver builds the blit's shaders afresh in every run, which cost the first frame about 40 ms;
// this program is compiled once and kept in the driver's shader cache like the others.
constexpr const char* kCopyFragment = R"(#version 330 core
uniform sampler2D picture;
out vec4 color;
void main() {
    color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

std::unique_ptr<GlPostProcess> GlPostProcess::Create(std::string& error) {
    std::unique_ptr<GlPostProcess> post(new GlPostProcess());
    post->_program = GlProgram::Build("post-processing", kPostVertex, kPostFragment, error);
    if (!post->_program) return nullptr;
    post->_exposure = post->_program->Location("exposureScale");
    post->_contrast = post->_program->Location("contrast");
    post->_saturation = post->_program->Location("saturation");
    post->_tint = post->_program->Location("tint");
    post->_vignette = post->_program->Location("vignette");
    post->_program->Use();
    GlProgram::Set(post->_program->Location("scene"), 0);
    post->_copy = GlProgram::Build("picture copy", kPostVertex, kCopyFragment, error);
    if (!post->_copy) return nullptr;
    post->_copy->Use();
    GlProgram::Set(post->_copy->Location("picture"), 0);
    glGenVertexArrays(1, &post->_vertexArray);
    return post;
}

GlPostProcess::GlPostProcess() = default;

GlPostProcess::~GlPostProcess() {
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlPostProcess::Draw(unsigned int sceneTexture, const PostProcessValues& values) {
    _program->Use();
    GlProgram::Set(_exposure, std::exp2(values.exposure));
    GlProgram::Set(_contrast, values.contrast);
    GlProgram::Set(_saturation, values.saturation);
    GlProgram::Set(_tint, glm::vec3(values.tint));
    GlProgram::Set(_vignette, values.vignetteIntensity);
    Cover(sceneTexture);
}

void GlPostProcess::Copy(unsigned int picture) {
    _copy->Use();
    Cover(picture);
}

void GlPostProcess::Cover(unsigned int texture) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
