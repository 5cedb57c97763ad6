#include "platform/render/gl/GlScenePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/GlFrameState.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 instanceModel;
layout(location = 6) in mat3 instanceNormal;
layout(location = 9) in vec4 instanceTint;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
flat out vec4 tint;
void main() {
    vec4 world = instanceModel * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = instanceNormal * normal;
    tint = instanceTint;
    gl_Position = viewProjection * world;
}
)";

constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec4 vertexColor;
out vec2 effectUv;
void main() {
    worldPosition = position;
    vertexColor = color;
    effectUv = uv;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Shared by both fragment programs: the environment of the frame.
constexpr const char* kEnvironment = R"(#version 330 core
uniform vec4 materialColor;
uniform int lit;
uniform vec3 cameraPosition;
uniform int hasSun;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambient;
uniform int pointLightCount;
uniform vec4 pointLights[4];
uniform vec3 pointLightColors[4];
uniform int fogMode;
uniform vec3 fogColor;
uniform vec3 fogParameters;  // start, end, density
uniform int hasShadow;
uniform mat4 shadowMatrix;
uniform sampler2DShadow shadowMap;
uniform float shadowTexelWorld;
out vec4 color;

// Four comparison taps half a texel apart, each itself a bilinear blend of four depth tests: a
// soft edge three texels wide for the price of four lookups.
float SunVisibility(vec3 position, vec3 normal) {
    if (hasShadow == 0) return 1.0;
    // Pushing the lookup out along the normal keeps a surface from shadowing itself.
    vec4 s = shadowMatrix * vec4(position + normal * shadowTexelWorld * 1.5, 1.0);
    vec3 p = s.xyz / s.w;
    if (p.z >= 1.0) return 1.0;
    vec2 texel = 0.5 / vec2(textureSize(shadowMap, 0));
    return 0.25 * (texture(shadowMap, vec3(p.xy + vec2(-texel.x, -texel.y), p.z)) +
                   texture(shadowMap, vec3(p.xy + vec2(texel.x, -texel.y), p.z)) +
                   texture(shadowMap, vec3(p.xy + vec2(-texel.x, texel.y), p.z)) +
                   texture(shadowMap, vec3(p.xy + vec2(texel.x, texel.y), p.z)));
}

vec3 Fogged(vec3 c, vec3 position) {
    if (fogMode == 0) return c;
    float d = distance(position, cameraPosition);
    float f;
    if (fogMode == 1)
        f = (fogParameters.y - d) / max(fogParameters.y - fogParameters.x, 1e-5);
    else if (fogMode == 2)
        f = exp(-fogParameters.z * d);
    else
        f = exp(-(fogParameters.z * d) * (fogParameters.z * d));
    return mix(fogColor, c, clamp(f, 0.0, 1.0));
}
)";

constexpr const char* kMeshFragment = R"(
in vec3 worldPosition;
in vec3 worldNormal;
flat in vec4 tint;
void main() {
    vec4 albedo = materialColor * tint;
    vec3 rgb = albedo.rgb;
    if (lit == 1) {
        vec3 n = normalize(worldNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toEye = normalize(cameraPosition - worldPosition);
        vec3 light = ambient;
        vec3 specular = vec3(0.0);
        if (hasSun == 1) {
            vec3 toSun = -sunDirection;
            float diffuse = dot(n, toSun);
            if (diffuse > 0.0) {
                float visible = SunVisibility(worldPosition, n);
                light += sunColor * diffuse * visible;
                // The 32nd power by five squarings: pow's exp and log cost a software rasteriser dearly.
                float highlight = max(dot(n, normalize(toSun + toEye)), 0.0);
                highlight *= highlight;
                highlight *= highlight;
                highlight *= highlight;
                highlight *= highlight;
                highlight *= highlight;
                specular += sunColor * highlight * 0.2 * visible;
            }
        }
        for (int i = 0; i < pointLightCount; ++i) {
            vec3 toLight = pointLights[i].xyz - worldPosition;
            float d = length(toLight);
            float reach = clamp(1.0 - (d * d) / (pointLights[i].w * pointLights[i].w), 0.0, 1.0);
            light += pointLightColors[i] * max(dot(n, toLight / max(d, 1e-4)), 0.0) * reach * reach;
        }
        rgb = Fogged(rgb * light + specular, worldPosition);
    }
    color = vec4(rgb, albedo.a);
}
)";

// Shape 0: a flat ribbon; shape 1: a soft round spot filling its quad.
constexpr const char* kEffectFragment = R"(
in vec3 worldPosition;
in vec4 vertexColor;
in vec2 effectUv;
uniform int shape;
void main() {
    vec4 c = vertexColor * materialColor;
    if (shape == 1) c.a *= 1.0 - smoothstep(0.5, 1.0, length(effectUv * 2.0 - 1.0));
    if (lit == 1) c.rgb = Fogged(c.rgb, worldPosition);
    color = c;
}
)";

}  // namespace

struct GlScenePass::Locations {
    int viewProjection, materialColor, lit, cameraPosition;
    int hasSun, sunDirection, sunColor, ambient, pointLightCount, pointLights, pointLightColors;
    int fogMode, fogColor, fogParameters, hasShadow, shadowMatrix, shadowMap, shadowTexelWorld, shape;

    explicit Locations(const GlProgram& p)
        : viewProjection(p.Location("viewProjection")), materialColor(p.Location("materialColor")),
          lit(p.Location("lit")), cameraPosition(p.Location("cameraPosition")), hasSun(p.Location("hasSun")),
          sunDirection(p.Location("sunDirection")), sunColor(p.Location("sunColor")),
          ambient(p.Location("ambient")), pointLightCount(p.Location("pointLightCount")),
          pointLights(p.Location("pointLights")), pointLightColors(p.Location("pointLightColors")),
          fogMode(p.Location("fogMode")), fogColor(p.Location("fogColor")),
          fogParameters(p.Location("fogParameters")), hasShadow(p.Location("hasShadow")),
          shadowMatrix(p.Location("shadowMatrix")), shadowMap(p.Location("shadowMap")),
          shadowTexelWorld(p.Location("shadowTexelWorld")), shape(p.Location("shape")) {}

    void SetFrame(const GlFrameState& f) const {
        GlProgram::Set(viewProjection, f.viewProjection);
        GlProgram::Set(cameraPosition, f.cameraPosition);
        GlProgram::Set(hasSun, f.hasSun ? 1 : 0);
        GlProgram::Set(sunDirection, f.sunDirection);
        GlProgram::Set(sunColor, f.sunColor);
        GlProgram::Set(ambient, f.ambient);
        GlProgram::Set(pointLightCount, f.pointLightCount);
        if (f.pointLightCount > 0) {
            glUniform4fv(pointLights, f.pointLightCount, &f.pointLights[0].x);
            glUniform3fv(pointLightColors, f.pointLightCount, &f.pointLightColors[0].x);
        }
        GlProgram::Set(fogMode, f.fogMode);
        GlProgram::Set(fogColor, f.fogColor);
        GlProgram::Set(fogParameters, glm::vec3(f.fogStart, f.fogEnd, f.fogDensity));
        GlProgram::Set(hasShadow, f.hasShadow ? 1 : 0);
        GlProgram::Set(shadowMatrix, f.shadowMatrix);
        GlProgram::Set(shadowMap, 1);
        GlProgram::Set(shadowTexelWorld, f.shadowTexelSize);
    }

    void SetMaterial(const Material& m) const {
        GlProgram::Set(materialColor, m.Color());
        GlProgram::Set(lit, m.Shader().Lit() ? 1 : 0);
    }
};

std::unique_ptr<GlScenePass> GlScenePass::Create(std::string& error) {
    std::unique_ptr<GlScenePass> pass(new GlScenePass());
    const std::string meshFragment = std::string(kEnvironment) + kMeshFragment;
    const std::string effectFragment = std::string(kEnvironment) + kEffectFragment;
    pass->_mesh = GlProgram::Build("mesh", kMeshVertex, meshFragment.c_str(), error);
    if (!pass->_mesh) return nullptr;
    pass->_effect = GlProgram::Build("trail and particle", kEffectVertex, effectFragment.c_str(), error);
    if (!pass->_effect) return nullptr;
    pass->_meshLocations = std::make_unique<Locations>(*pass->_mesh);
    pass->_effectLocations = std::make_unique<Locations>(*pass->_effect);

    constexpr size_t stride = sizeof(EffectVertex);
    pass->_effectStream.Attribute(0, 3, stride, offsetof(EffectVertex, position));
    pass->_effectStream.Attribute(1, 4, stride, offsetof(EffectVertex, color));
    pass->_effectStream.Attribute(2, 2, stride, offsetof(EffectVertex, uv));
    return pass;
}

GlScenePass::~GlScenePass() = default;

void GlScenePass::Begin(const GlFrameState& frame) {
    _frame = &frame;
    _mesh->Use();
    _meshLocations->SetFrame(frame);
    _effect->Use();
    _effectLocations->SetFrame(frame);
    _current = ProgramKind::Effect;
    _blend = _cull = -1;
    _meshMaterial = nullptr;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, frame.hasShadow ? frame.shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The camera's view mirrors z, so faces seen from outside arrive clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

void GlScenePass::UseProgram(ProgramKind kind) {
    if (kind == _current) return;
    (kind == ProgramKind::Mesh ? _mesh : _effect)->Use();
    _current = kind;
}

void GlScenePass::SetBlend(BlendMode blend, bool cullBackFaces) {
    if (static_cast<int>(blend) != _blend) {
        _blend = static_cast<int>(blend);
        switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
        }
    }
    if ((cullBackFaces ? 1 : 0) != _cull) {
        _cull = cullBackFaces ? 1 : 0;
        if (cullBackFaces)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
    }
}

void GlScenePass::DrawMeshes(const GlMesh& mesh, const Material& material, int instances) {
    UseProgram(ProgramKind::Mesh);
    SetBlend(material.Shader().Blend(), true);
    // Draws come sorted by material, so most meshes share the previous draw's.
    if (&material != _meshMaterial) {
        _meshLocations->SetMaterial(material);
        _meshMaterial = &material;
    }
    glBindVertexArray(mesh.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

void GlScenePass::DrawTrail(const TrailRenderer& trail, const Material& material) {
    const auto& points = trail.Points();
    if (points.size() < 2) return;
    _effectVertices.clear();
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3& p = points[i].position;
        const glm::vec3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        glm::vec3 side = glm::cross(along, _frame->cameraPosition - p);
        const float length = glm::length(side);
        // Seen end-on the ribbon has no facing side; the camera's right is as good as any.
        side = length > 1e-6f ? side / length : _frame->cameraRight;
        // Index 0 is the oldest point, the far end of the width range.
        const float t = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        const glm::vec3 half = side * (trail.WidthAt(t) * 0.5f);
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        _effectVertices.push_back({p - half, glm::vec4(1.0f), {0.0f, v}});
        _effectVertices.push_back({p + half, glm::vec4(1.0f), {1.0f, v}});
    }
    DrawEffect(GL_TRIANGLE_STRIP, material, 0);
}

void GlScenePass::DrawParticles(const ParticleSystem& particles, const Material& material) {
    if (particles.Particles().empty()) return;
    _effectVertices.clear();
    for (const ParticleSystem::Particle& particle : particles.Particles()) {
        const glm::vec3 right = _frame->cameraRight * (particle.size * 0.5f);
        const glm::vec3 up = _frame->cameraUp * (particle.size * 0.5f);
        const EffectVertex bl{particle.position - right - up, particle.color, {0.0f, 0.0f}};
        const EffectVertex br{particle.position + right - up, particle.color, {1.0f, 0.0f}};
        const EffectVertex tr{particle.position + right + up, particle.color, {1.0f, 1.0f}};
        const EffectVertex tl{particle.position - right + up, particle.color, {0.0f, 1.0f}};
        _effectVertices.insert(_effectVertices.end(), {bl, br, tr, bl, tr, tl});
    }
    DrawEffect(GL_TRIANGLES, material, 1);
}

void GlScenePass::DrawEffect(unsigned int primitive, const Material& material, int shape) {
    UseProgram(ProgramKind::Effect);
    // Ribbons and sprites face the camera whichever way they were built, so both sides are drawn.
    SetBlend(material.Shader().Blend(), false);
    _effectLocations->SetMaterial(material);
    GlProgram::Set(_effectLocations->shape, shape);
    _effectStream.Draw(primitive, std::span<const EffectVertex>(_effectVertices));
}

void GlScenePass::End() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glUseProgram(0);
    _current = ProgramKind::None;
    _frame = nullptr;
}

}  // namespace engine
