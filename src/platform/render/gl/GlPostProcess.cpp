#include "platform/render/gl/GlPostProcess.h"

#include <cmath>
#include <string>

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "platform/core/Log.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

constexpr const char* kPostVertex = R"(
#if !SAME_SIZE
out vec2 uv;
#endif
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
#if !SAME_SIZE
    uv = corner;
#endif
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Contrast pivots on mid gray; saturation mixes with the Rec. 709 luminance; the vignette darkens
// from a third of the way out to the corners, which it blackens at full intensity. A picture of
// the window's own size is read texel for texel, which spares a software rasteriser the filtering.
constexpr const char* kPostFragment = R"(
#if !SAME_SIZE
in vec2 uv;
#endif
uniform sampler2D scene;
uniform vec2 pixelSize;  // of the target, in its [0, 1] coordinates
uniform float exposureScale;
uniform float contrast;
uniform float saturation;
uniform vec3 tint;
uniform float vignette;
out vec4 color;
void main() {
#if SAME_SIZE
    // Without anything to carry from the corners, the rasteriser has nothing to interpolate.
    vec2 uv = gl_FragCoord.xy * pixelSize;
    vec3 c = texelFetch(scene, ivec2(gl_FragCoord.xy), 0).rgb * exposureScale;
#else
    vec3 c = texture(scene, uv).rgb * exposureScale;
#endif
    c = (c - 0.5) * contrast + 0.5;
    float luminance = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luminance), c, saturation);
    c *= tint;
    float fromCentre = length(uv - 0.5) / 0.70710678;
    c *= 1.0 - vignette * smoothstep(0.3, 1.0, fromCentre);
    color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace

struct GlPostProcess::Program {
    std::unique_ptr<GlProgram> gl;
    int exposure = -1, contrast = -1, saturation = -1, tint = -1, vignette = -1, pixelSize = -1;
};

std::unique_ptr<GlPostProcess> GlPostProcess::Create(std::string& error) {
    std::unique_ptr<GlPostProcess> post(new GlPostProcess());
    glGenVertexArrays(1, &post->_vertexArray);
    // The picture is the window's size unless the render scale is lowered: that one is built now, so
    // that a driver refusing it is known before the first frame.
    post->_programs[1] = Build(true, error);
    if (!post->_programs[1]) return nullptr;
    return post;
}

GlPostProcess::GlPostProcess() = default;

GlPostProcess::~GlPostProcess() {
    glDeleteVertexArrays(1, &_vertexArray);
}

std::unique_ptr<GlPostProcess::Program> GlPostProcess::Build(bool sameSize, std::string& error) {
    auto program = std::make_unique<Program>();
    const std::string defines =
        std::string("#version 330 core\n#define SAME_SIZE ") + (sameSize ? "1" : "0") + "\n";
    const std::string vertex = defines + kPostVertex;
    const std::string fragment = defines + kPostFragment;
    program->gl = GlProgram::Build("post-processing", vertex.c_str(), fragment.c_str(), error);
    if (!program->gl) return nullptr;
    program->exposure = program->gl->Location("exposureScale");
    program->contrast = program->gl->Location("contrast");
    program->saturation = program->gl->Location("saturation");
    program->tint = program->gl->Location("tint");
    program->vignette = program->gl->Location("vignette");
    program->pixelSize = program->gl->Location("pixelSize");
    program->gl->Use();
    GlProgram::Set(program->gl->Location("scene"), 0);
    return program;
}

void GlPostProcess::Draw(unsigned int sceneTexture, bool sameSize, glm::ivec2 targetSize,
                         const PostProcessValues& values) {
    std::unique_ptr<Program>& program = _programs[sameSize ? 1 : 0];
    if (!program && !_failed[sameSize ? 1 : 0]) {
        std::string error;
        program = Build(sameSize, error);
        if (!program) {
            _failed[sameSize ? 1 : 0] = true;
            Log::Error(error + "; the picture is not shown");
        }
    }
    if (!program) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program->gl->Use();
    GlProgram::Set(program->exposure, std::exp2(values.exposure));
    GlProgram::Set(program->contrast, values.contrast);
    GlProgram::Set(program->saturation, values.saturation);
    GlProgram::Set(program->tint, glm::vec3(values.tint));
    GlProgram::Set(program->vignette, values.vignetteIntensity);
    GlProgram::Set(program->pixelSize, 1.0f / glm::vec2(glm::max(targetSize, glm::ivec2(1))));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
