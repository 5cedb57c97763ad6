#include "platform/render/gl/GlPostProcess.h"

#include <cmath>
#include <string>

#include <epoxy/gl.h>

#include "platform/core/Log.h"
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

std::unique_ptr<GlPostProcess> GlPostProcess::Create(std::string& /*error*/) {
    // At render scale 1 with one sample a pixel the scene is drawn straight into the window and
    // neither program is used, so each is built when first wanted: a program the driver keeps
    // costs about a megabyte, and its compiling the start.
    std::unique_ptr<GlPostProcess> post(new GlPostProcess());
    glGenVertexArrays(1, &post->_vertexArray);
    return post;
}

bool GlPostProcess::BuildGrading() {
    if (_program || _programFailed) return _program != nullptr;
    std::string error;
    _program = GlProgram::Build("post-processing", kPostVertex, kPostFragment, error);
    if (!_program) {
        _programFailed = true;
        Log::Error(error + "; the picture is not shown");
        return false;
    }
    _exposure = _program->Location("exposureScale");
    _contrast = _program->Location("contrast");
    _saturation = _program->Location("saturation");
    _tint = _program->Location("tint");
    _vignette = _program->Location("vignette");
    _program->Use();
    GlProgram::Set(_program->Location("scene"), 0);
    return true;
}

bool GlPostProcess::BuildCopy() {
    if (_copy || _copyFailed) return _copy != nullptr;
    std::string error;
    _copy = GlProgram::Build("picture copy", kPostVertex, kCopyFragment, error);
    if (!_copy) {
        _copyFailed = true;
        Log::Error(error + "; the picture is not shown");
        return false;
    }
    _copy->Use();
    GlProgram::Set(_copy->Location("picture"), 0);
    return true;
}

GlPostProcess::GlPostProcess() = default;

GlPostProcess::~GlPostProcess() {
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlPostProcess::Draw(unsigned int sceneTexture, const PostProcessValues& values) {
    if (!BuildGrading()) return;
    _program->Use();
    GlProgram::Set(_exposure, std::exp2(values.exposure));
    GlProgram::Set(_contrast, values.contrast);
    GlProgram::Set(_saturation, values.saturation);
    GlProgram::Set(_tint, glm::vec3(values.tint));
    GlProgram::Set(_vignette, values.vignetteIntensity);
    Cover(sceneTexture);
}

void GlPostProcess::Copy(unsigned int picture) {
    if (!BuildCopy()) return;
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
