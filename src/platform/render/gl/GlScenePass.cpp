/*
 * Picks a shader program for each draw from what the frame and the material need, gives it its
 * uniforms and issues the draw. A draw's features are packed into an integer key, and that key's
 * slot in _programs holds the program, or a mark that it was refused. Begin must come first: it
 * keeps a pointer to the frame, which has to outlive the pass, and raises the pass number that
 * tells a program its uniforms are stale. Until End, Use and SetBlend send only what differs from
 * the state they remember, so GL state changed behind their backs would stay wrong. Trails and
 * particles become world-space vertices on the CPU, while meshes are drawn instanced from their
 * own vertex arrays.
 */
#include "platform/render/gl/GlScenePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/GlFrameState.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

namespace {

// The instance attributes fill locations 2 to 9: the mat4 takes 2 to 5, the mat3 6 to 8 and the
// tint 9, which a mesh's vertex array has to match. shadowSlope measures depth along (1, 3) and
// (3, -1) times shadowTapOffset, the same offsets as a and b in SunVisibility, so both places must
// change together. The push along the normal fades with n.y squared: a wall at n.y = 0 gets all
// 1.5 texels, a 45 degree slope 0.75 and a floor none.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 instanceModel;
layout(location = 6) in mat3 instanceNormal;
layout(location = 9) in vec4 instanceTint;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform mat3 shadowNormalMatrix;  // normals into the map's texture coordinates and depth
uniform float shadowTexelWorld;
uniform float shadowTexelDepth;  // a texel's width as depth in the map
uniform float shadowTapOffset;   // half a texel of the map
out vec3 worldPosition;
#if FACETED
// Every triangle's corners share one normal: it comes flat, normalised once a corner, rather than
// interpolated and normalised at every pixel.
flat out vec3 faceNormal;
#else
out vec3 worldNormal;
#endif
#if SHADOW
out vec3 shadowPosition;
out vec2 shadowSlope;  // the surface's depth change to the taps a and b of SunVisibility
#endif
flat out vec4 tint;
#if FOLDED
// A copy's colour under the frame's light is base + sun × the sun's diffuse term + gloss × the
// highlight, fogged towards fog: the grading is affine, so it is applied to these once a copy
// rather than to the sum at every pixel (see GlGrading).
uniform vec4 materialColor;
uniform vec3 sunColor;
uniform vec3 ambient;
uniform vec3 fogColor;
uniform mat3 gradeMatrix;
uniform vec3 gradeOffset;
flat out vec3 base;
flat out vec3 sun;
flat out vec3 gloss;
flat out vec3 fog;
vec3 Graded(vec3 c) {
#if GRADE
    return gradeMatrix * c + gradeOffset;
#else
    return c;
#endif
}
vec3 GradedLinear(vec3 c) {
#if GRADE
    return gradeMatrix * c;
#else
    return c;
#endif
}
#endif
void main() {
    vec4 world = instanceModel * vec4(position, 1.0);
    worldPosition = world.xyz;
    vec3 normalWorld = instanceNormal * normal;
#if FACETED
    faceNormal = normalize(normalWorld);
#else
    worldNormal = normalWorld;
#endif
#if SHADOW
    // Where the point looks up the sun's map, which holds the surfaces nearest the sun. A surface
    // that does not face up is pushed out along its normal by a texel and a half: where the light
    // grazes a curved surface the map's own slope there is steeper than any lift below can follow.
    // A floor is not pushed: raised, it would look past the foot of a wall standing on it. The
    // map's projection is orthographic, so this is linear in the position and carried to every
    // pixel exactly; only the faces turned to the camera are drawn, so the normal is the one they
    // are lit by.
    vec3 n = normalize(normalWorld);
    float up = n.y * n.y;
    shadowPosition = (shadowMatrix * vec4(world.xyz + n * (shadowTexelWorld * 1.5 * (1.0 - up)), 1.0)).xyz;
    // How the surface's own depth in the map changes from the point to the filter's taps: each tap
    // compares the surface where the tap falls, not the point, so a wide filter neither finds a lit
    // surface behind itself nor a floor in front of a wall just beyond it.
    vec3 m = shadowNormalMatrix * n;
    vec2 slope = -m.xy / (abs(m.z) > 1e-6 ? m.z : 1e-6);
    shadowSlope = clamp(vec2(dot(slope, vec2(1.0, 3.0)), dot(slope, vec2(3.0, -1.0))) * shadowTapOffset,
                        vec2(-0.01), vec2(0.01));
    // A tap compares against the depths at the texel centres round it, up to a texel away, where
    // the surface itself lies up to a texel's worth of its slope nearer: lifted by that much, a lit
    // surface never shadows itself, and the floor of two pieces not its joint.
    float spread = (abs(slope.x) + abs(slope.y)) * 2.0 * shadowTapOffset;
    shadowPosition.z -= min(spread, 3.0 * shadowTexelDepth) + 1e-5;
#endif
    tint = instanceTint;
#if FOLDED
    vec3 albedo = (materialColor * instanceTint).rgb;
    base = Graded(albedo * ambient);
    sun = GradedLinear(albedo * sunColor);
    gloss = GradedLinear(sunColor * 0.2);
    fog = Graded(fogColor);
#endif
    gl_Position = viewProjection * world;
}
)";

// Positions arrive in world space already, so there is no model matrix. Locations 0 to 2 are those
// Create gives the effect stream.
constexpr const char* kEffectVertex = R"(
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

// Shared by both fragment programs: the environment of the frame. A software rasteriser runs both
// sides of every branch, so what a frame has no use for (fog of another mode, shadows without a
// sun, point lights that are not there, light on an unlit material) is left out when the program
// is compiled rather than skipped at run time: each combination is its own program, built when a
// frame first asks for it.
constexpr const char* kEnvironment = R"(
uniform vec4 materialColor;
uniform vec3 cameraPosition;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambient;
uniform int pointLightCount;
uniform vec4 pointLights[4];
uniform vec3 pointLightColors[4];
uniform vec3 fogColor;
uniform vec3 fogParameters;  // start, end, density
uniform sampler2DShadow shadowMap;
uniform float shadowTapOffset;  // half a texel of the map
uniform mat3 gradeMatrix;
uniform vec3 gradeOffset;  // none for additive surfaces: what they add is graded without it
uniform float vignette;
uniform vec2 pixelSize;  // of the window
uniform float premultiplied;  // 1 for blended surfaces, 0 for opaque ones
out vec4 color;

// Drawn straight into the window, each surface takes the volumes' grading and vignette itself
// (see GlGrading): the window's picture is final, with no pass over all of it afterwards. Blended
// surfaces give their colour already weighted by their alpha: the window clamps what a shader
// gives it to [0, 1] before blending, and a graded colour past white weighted afterwards would
// blend as white.
vec4 Finished(vec4 c) {
#if GRADE
    float fromCentre = length(gl_FragCoord.xy * pixelSize - 0.5) / 0.70710678;
    vec3 graded = (gradeMatrix * c.rgb + gradeOffset) * (1.0 - vignette * smoothstep(0.3, 1.0, fromCentre));
    c.rgb = max(graded, 0.0) * mix(1.0, c.a, premultiplied);
#endif
    return c;
}

// Finished for a colour graded already.
vec4 Vignetted(vec4 c) {
#if GRADE
    float fromCentre = length(gl_FragCoord.xy * pixelSize - 0.5) / 0.70710678;
    c.rgb = max(c.rgb * (1.0 - vignette * smoothstep(0.3, 1.0, fromCentre)), 0.0) * mix(1.0, c.a, premultiplied);
#endif
    return c;
}

// Four comparison taps, each itself a bilinear blend of four depth tests, on a grid turned a
// little from the map's (offsets of a half and one and a half texels): seen along either of the
// map's axes, or a diagonal, the taps fall evenly one texel apart, so an edge fades smoothly over
// about four texels wherever it runs, instead of stepping with the texels it was drawn into, for
// the price of four lookups. `p` is the point in the map's texture coordinates and depth, `slope`
// the surface's depth change from it to the taps a and b.
float SunVisibility(vec3 p, vec2 slope) {
#if SHADOW
    if (p.z >= 1.0) return 1.0;
    vec2 a = vec2(shadowTapOffset, 3.0 * shadowTapOffset);
    vec2 b = vec2(3.0 * shadowTapOffset, -shadowTapOffset);
    return 0.25 * (texture(shadowMap, vec3(p.xy + a, p.z + slope.x)) +
                   texture(shadowMap, vec3(p.xy - a, p.z - slope.x)) +
                   texture(shadowMap, vec3(p.xy + b, p.z + slope.y)) +
                   texture(shadowMap, vec3(p.xy - b, p.z - slope.y)));
#else
    return 1.0;
#endif
}

// Fogged towards the given colour: a graded colour towards the graded fog.
vec3 FoggedTowards(vec3 c, vec3 position, vec3 towards) {
#if FOG_MODE == 0
    return c;
#else
    float d = distance(position, cameraPosition);
#if FOG_MODE == 1
    float f = (fogParameters.y - d) / max(fogParameters.y - fogParameters.x, 1e-5);
#elif FOG_MODE == 2
    float f = exp(-fogParameters.z * d);
#else
    float f = exp(-(fogParameters.z * d) * (fogParameters.z * d));
#endif
    return mix(towards, c, clamp(f, 0.0, 1.0));
#endif
}

vec3 Fogged(vec3 c, vec3 position) {
    return FoggedTowards(c, position, fogColor);
}
)";

// The folded path starts from colours the vertex shader has graded, so it ends in Vignetted; going
// through Finished would grade them twice. The other path serves unlit meshes and those with point
// lights, and grades the final sum. In both, the highlight is added without the albedo, so it
// keeps the sun's colour. Five squarings narrow it sharply: a cosine of 0.9 falls to about 0.034.
// Without SHADOW, the constant shadowPosition and shadowSlope keep the call to SunVisibility
// compiling.
constexpr const char* kMeshFragment = R"(
in vec3 worldPosition;
#if FACETED
flat in vec3 faceNormal;
#define SURFACE_NORMAL faceNormal
#else
in vec3 worldNormal;
#define SURFACE_NORMAL normalize(worldNormal)
#endif
#if SHADOW
in vec3 shadowPosition;
in vec2 shadowSlope;
#else
const vec3 shadowPosition = vec3(0.0);
const vec2 shadowSlope = vec2(0.0);
#endif
flat in vec4 tint;
#if FOLDED
flat in vec3 base;
flat in vec3 sun;
flat in vec3 gloss;
flat in vec3 fog;
#endif
void main() {
    vec4 albedo = materialColor * tint;
    vec3 rgb = albedo.rgb;
#if FOLDED
    vec3 n = SURFACE_NORMAL;
    if (!gl_FrontFacing) n = -n;
    vec3 c = base;
#if SUN
    vec3 toEye = normalize(cameraPosition - worldPosition);
    vec3 toSun = -sunDirection;
    float diffuse = dot(n, toSun);
    if (diffuse > 0.0) {
        float visible = SunVisibility(shadowPosition, shadowSlope);
        float highlight = max(dot(n, normalize(toSun + toEye)), 0.0);
        highlight *= highlight;
        highlight *= highlight;
        highlight *= highlight;
        highlight *= highlight;
        highlight *= highlight;
        c += sun * (diffuse * visible) + gloss * (highlight * visible);
    }
#endif
    color = Vignetted(vec4(FoggedTowards(c, worldPosition, fog), albedo.a));
#else
#if LIT
    vec3 n = SURFACE_NORMAL;
    if (!gl_FrontFacing) n = -n;
    vec3 light = ambient;
    vec3 specular = vec3(0.0);
#if SUN
    vec3 toEye = normalize(cameraPosition - worldPosition);
    vec3 toSun = -sunDirection;
    float diffuse = dot(n, toSun);
    if (diffuse > 0.0) {
        float visible = SunVisibility(shadowPosition, shadowSlope);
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
#endif
#if POINT_LIGHTS
    for (int i = 0; i < pointLightCount; ++i) {
        vec3 toLight = pointLights[i].xyz - worldPosition;
        float d = length(toLight);
        float reach = clamp(1.0 - (d * d) / (pointLights[i].w * pointLights[i].w), 0.0, 1.0);
        light += pointLightColors[i] * max(dot(n, toLight / max(d, 1e-4)), 0.0) * reach * reach;
    }
#endif
    rgb = Fogged(rgb * light + specular, worldPosition);
#endif
    color = Finished(vec4(rgb, albedo.a));
#endif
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
#if LIT
    c.rgb = Fogged(c.rgb, worldPosition);
#endif
    color = Finished(c);
}
)";

}  // namespace

// Uniform locations are fixed once a program is linked, so they are looked up by name once and
// kept beside it.
struct GlScenePass::Locations {
    int viewProjection, materialColor, cameraPosition;
    int sunDirection, sunColor, ambient, pointLightCount, pointLights, pointLightColors;
    int fogColor, fogParameters, shadowMatrix, shadowNormalMatrix, shadowMap, shadowTexelWorld,
        shadowTexelDepth, shadowTapOffset, shape;
    int gradeMatrix, gradeOffset, vignette, pixelSize, premultiplied;

    explicit Locations(const GlProgram& p)
        : viewProjection(p.Location("viewProjection")), materialColor(p.Location("materialColor")),
          cameraPosition(p.Location("cameraPosition")), sunDirection(p.Location("sunDirection")),
          sunColor(p.Location("sunColor")), ambient(p.Location("ambient")),
          pointLightCount(p.Location("pointLightCount")), pointLights(p.Location("pointLights")),
          pointLightColors(p.Location("pointLightColors")), fogColor(p.Location("fogColor")),
          fogParameters(p.Location("fogParameters")), shadowMatrix(p.Location("shadowMatrix")),
          shadowNormalMatrix(p.Location("shadowNormalMatrix")), shadowMap(p.Location("shadowMap")),
          shadowTexelWorld(p.Location("shadowTexelWorld")), shadowTexelDepth(p.Location("shadowTexelDepth")),
          shadowTapOffset(p.Location("shadowTapOffset")), shape(p.Location("shape")),
          gradeMatrix(p.Location("gradeMatrix")), gradeOffset(p.Location("gradeOffset")),
          vignette(p.Location("vignette")), pixelSize(p.Location("pixelSize")),
          premultiplied(p.Location("premultiplied")) {}

    // A program without a feature has no uniforms for it, and setting location -1 does nothing.
    void SetFrame(const GlFrameState& f) const {
        // These calls write to whichever program is bound, so Use binds the program before it
        // calls SetFrame.
        GlProgram::Set(viewProjection, f.viewProjection);
        GlProgram::Set(cameraPosition, f.cameraPosition);
        GlProgram::Set(sunDirection, f.sunDirection);
        GlProgram::Set(sunColor, f.sunColor);
        GlProgram::Set(ambient, f.ambient);
        GlProgram::Set(pointLightCount, f.pointLightCount);
        // Both calls read consecutive floats from the first element on: two lights take 8 floats
        // of positions and 6 of colours. The count may not pass 4, the size of the shaders'
        // arrays.
        if (f.pointLightCount > 0 && pointLights >= 0) {
            glUniform4fv(pointLights, f.pointLightCount, &f.pointLights[0].x);
            glUniform3fv(pointLightColors, f.pointLightCount, &f.pointLightColors[0].x);
        }
        GlProgram::Set(fogColor, f.fogColor);
        GlProgram::Set(fogParameters, glm::vec3(f.fogStart, f.fogEnd, f.fogDensity));
        GlProgram::Set(shadowMatrix, f.shadowMatrix);
        // Only shadowed programs have this uniform, so the others are spared the matrix inverse.
        if (shadowNormalMatrix >= 0) {
            // Directions need only the upper 3x3 part; the translation would shift them.
            const glm::mat3 toMap(f.shadowMatrix);
            // The inverse transpose keeps normals perpendicular to their surface though the map
            // scales width and depth differently. If it scales x by 0.1 and depth by 0.01, a
            // normal's x grows by 10 and its z by 100.
            GlProgram::Set(shadowNormalMatrix, glm::inverse(glm::transpose(toMap)));
            // The map's depth row: how much depth one world unit along the light is.
            GlProgram::Set(shadowTexelDepth,
                           f.shadowTexelSize * glm::length(glm::vec3(toMap[0][2], toMap[1][2], toMap[2][2])));
        }
        // The sampler reads texture unit 1, where Begin binds the shadow map.
        GlProgram::Set(shadowMap, 1);
        GlProgram::Set(shadowTexelWorld, f.shadowTexelSize);
        // In texture coordinates the whole map is 1 wide, so for a map of 2048 texels this is 0.5
        // / 2048, about 0.00024.
        GlProgram::Set(shadowTapOffset, 0.5f / static_cast<float>(f.shadowMapSize));
        // The grading's offset is not set with the matrix because it depends on the material's
        // blend; Use sets it with the material.
        GlProgram::Set(gradeMatrix, f.grading.matrix);
        GlProgram::Set(vignette, f.grading.vignette);
        GlProgram::Set(pixelSize, f.grading.pixelSize);
    }
};

// What one slot of _programs holds. When the build failed, `gl` and `at` are both null, so
// `failed` has to be checked before either is used.
struct GlScenePass::Program {
    std::unique_ptr<GlProgram> gl;
    std::unique_ptr<Locations> at;
    // Begin raises _pass to at least 1 before any draw, so the 0 of a new program never matches
    // and its first use uploads the frame.
    std::uint64_t framePass = 0;         // the pass whose frame values it holds
    // Compared by address only: a material whose colour changes between two draws of one pass may
    // keep its earlier colour until another material or pass comes along.
    const Material* material = nullptr;  // whose values it holds, in that pass
    bool failed = false;                 // the driver refused it: its draws are skipped
};

namespace {

// A program's features, packed: bit 0 mesh (else trail and particle), bit 1 lit, bits 2-3 the fog
// mode, bit 4 shadow, bit 5 sun, bit 6 point lights, bit 7 graded into the window, bit 8 a lit
// mesh whose triangles are each flat.
constexpr int kMeshBit = 1, kLitBit = 2, kShadowBit = 16, kSunBit = 32, kPointLightsBit = 64, kGradeBit = 128,
              kFacetedBit = 256;
// For key 191, 191 >> 2 is 47, and 47 & 3 gives fog mode 3.
constexpr int FogOf(int key) {
    return (key >> 2) & 3;
}

// GLSL wants #version ahead of everything else, so this text leads both shader sources. Each
// feature is defined as a number, even when off, because the shaders test them with #if. FOLDED
// has no bit of its own: it follows from a lit mesh without point lights, whose light varies from
// pixel to pixel and can't be reduced to a few colours per instance. Key 191 gives LIT, SHADOW,
// SUN, GRADE and FOLDED as 1, FOG_MODE 3, and POINT_LIGHTS and FACETED as 0.
std::string Defines(int key) {
    return "#version 330 core\n#define LIT " + std::to_string((key & kLitBit) ? 1 : 0) +
           "\n#define FOG_MODE " + std::to_string(FogOf(key)) + "\n#define SHADOW " +
           std::to_string((key & kShadowBit) ? 1 : 0) + "\n#define SUN " +
           std::to_string((key & kSunBit) ? 1 : 0) + "\n#define POINT_LIGHTS " +
           std::to_string((key & kPointLightsBit) ? 1 : 0) + "\n#define GRADE " +
           std::to_string((key & kGradeBit) ? 1 : 0) + "\n#define FOLDED " +
           std::to_string((key & kMeshBit) && (key & kLitBit) && !(key & kPointLightsBit) ? 1 : 0) +
           "\n#define FACETED " + std::to_string((key & kFacetedBit) ? 1 : 0) + "\n";
}

}  // namespace

// Needs a current GL context, since it compiles shaders. On failure it returns null and leaves the
// reason in `error`.
std::unique_ptr<GlScenePass> GlScenePass::Create(std::string& error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GlScenePass> pass(new GlScenePass());
    constexpr size_t stride = sizeof(EffectVertex);
    // The attribute numbers have to match the locations in kEffectVertex. With tightly packed glm
    // vectors the offsets are 0, 12 and 28 in a stride of 36 bytes.
    pass->_effectStream.Attribute(0, 3, stride, offsetof(EffectVertex, position));
    pass->_effectStream.Attribute(1, 4, stride, offsetof(EffectVertex, color));
    pass->_effectStream.Attribute(2, 2, stride, offsetof(EffectVertex, uv));
    // The program a sunlit, shadowed, fogged level draws with is built now, so that a driver that
    // refuses the shaders is known before the first frame.
    const int common = kMeshBit | kLitBit | (3 << 2) | kShadowBit | kSunBit | kGradeBit;
    // The key is 1 + 2 + 12 + 16 + 32 + 128 = 191. Only this program's failure stops creation;
    // other keys are built in Use, where a failure just drops their draws.
    if (!pass->Build(common, error)) return nullptr;
    return pass;
}

// Defaulted here rather than in the header because the unique_ptr members can only destroy Program
// where it is a complete type.
GlScenePass::GlScenePass() = default;
GlScenePass::~GlScenePass() = default;

// Fills the key's slot whether or not the build succeeds; a slot that is still empty therefore
// means the key was never tried.
bool GlScenePass::Build(int key, std::string& error) {
    auto program = std::make_unique<Program>();
    const std::string defines = Defines(key);
    const bool mesh = (key & kMeshBit) != 0;
    const std::string vertex = defines + (mesh ? kMeshVertex : kEffectVertex);
    // The order matters: kEnvironment tests the defines, and the shader body calls the functions
    // kEnvironment declares.
    const std::string fragment = defines + kEnvironment + (mesh ? kMeshFragment : kEffectFragment);
    program->gl =
        GlProgram::Build(mesh ? "mesh" : "trail and particle", vertex.c_str(), fragment.c_str(), error);
    if (!program->gl) {
        // The marker keeps Use from compiling the same refused source again at every draw.
        program->failed = true;
        _programs[static_cast<size_t>(key)] = std::move(program);
        return false;
    }
    program->at = std::make_unique<Locations>(*program->gl);
    _programs[static_cast<size_t>(key)] = std::move(program);
    return true;
}

// Reads _frame, so it is valid only between Begin and End. Features a draw can't use are left out
// of its key, so that such draws share a program instead of building duplicates. A lit mesh with
// sun, shadow and fog mode 1, ungraded and not faceted, gets 1 + 2 + 4 + 16 + 32 = 55. With all
// bits set the key is 511, the last of the 512 slots.
int GlScenePass::KeyOf(bool mesh, const Material& material, bool shadowed, bool faceted) const {
    const int grade = _frame->grade ? kGradeBit : 0;
    // An unlit material ignores fog, sun and normals, so only the mesh and grade bits tell its
    // programs apart.
    if (!material.Shader().Lit()) return (mesh ? kMeshBit : 0) | grade;
    // The fog mode has to lie within 0 to 3: a 4 would shift to 16, which is the shadow bit.
    int key = kLitBit | (_frame->fogMode << 2) | grade;
    if (!mesh) return key;  // trails and particles take only the fog
    key |= kMeshBit;
    // The shadow bit depends on the sun because the shaders look up the map only while adding
    // sunlight.
    if (_frame->hasSun) key |= kSunBit | (_frame->hasShadow && shadowed ? kShadowBit : 0);
    if (_frame->pointLightCount > 0) key |= kPointLightsBit;
    if (faceted) key |= kFacetedBit;
    return key;
}

// Forgets the remembered program, blend and cull state, since other code may have changed them
// since the last pass.
void GlScenePass::Begin(const GlFrameState& frame) {
    _frame = &frame;
    // Makes every program's framePass out of date at once, so each uploads the new frame at its
    // first use without a loop over all the slots.
    ++_pass;
    _current = nullptr;
    // No blend mode or cull flag equals -1, so the first draw sets both, and the depth mask with
    // them.
    _blend = _cull = -1;
    glActiveTexture(GL_TEXTURE1);
    // Without a shadow, binding 0 drops the map left over from an earlier frame.
    glBindTexture(GL_TEXTURE_2D, frame.hasShadow ? frame.shadowTexture : 0);
    // Back to unit 0, so that later texture binds don't replace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the surface drawn first stays.
    glDepthFunc(GL_LESS);
    // The camera's view mirrors z, so faces seen from outside arrive clockwise.
    glFrontFace(GL_CW);
    // Only chooses which side would be culled; SetBlend turns culling on or off for each draw.
    glCullFace(GL_BACK);
}

// Works in a fixed order: find or build, bind, upload the frame, upload the material. Both uploads
// go to the bound program, so the bind has to precede them.
GlScenePass::Program* GlScenePass::Use(bool mesh, const Material& material, bool shadowed, bool faceted) {
    const int key = KeyOf(mesh, material, shadowed, faceted);
    // A reference, so the program Build stores in this slot is seen below without a second lookup.
    std::unique_ptr<Program>& slot = _programs[static_cast<size_t>(key)];
    if (!slot) {
        std::string error;
        // Logged once for each key, as the slot is filled from then on.
        if (!Build(key, error)) Log::Error(error + "; what it draws is left out");
    }
    Program* program = slot.get();
    if (program->failed) return nullptr;
    if (program != _current) {
        program->gl->Use();
        _current = program;
    }
    if (program->framePass != _pass) {
        program->at->SetFrame(*_frame);
        program->framePass = _pass;
        // A new pass uploads the material again even if it is the same one: its colour may have
        // changed, and gradeOffset comes from the new frame.
        program->material = nullptr;
    }
    // Draws come sorted by material, so most meshes share the previous draw's.
    if (program->material != &material) {
        // The colour, offset and premultiplied flag go together, since the last two follow from
        // the same material's blend.
        GlProgram::Set(program->at->materialColor, material.Color());
        const BlendMode blend = material.Shader().Blend();
        // With an offset of 0.05, even a black additive sprite would brighten what lies behind it.
        GlProgram::Set(program->at->gradeOffset,
                       blend == BlendMode::Additive ? glm::vec3(0.0f) : _frame->grading.offset);
        // Zero keeps an opaque surface's colour as it is, whatever its alpha.
        GlProgram::Set(program->at->premultiplied, blend == BlendMode::Opaque ? 0.0f : 1.0f);
        program->material = &material;
    }
    return program;
}

// Sends only changes to GL. The depth mask goes with the blend mode and culling is tracked on its
// own, so a switch of one leaves the other alone.
void GlScenePass::SetBlend(BlendMode blend, bool cullBackFaces) {
    if (static_cast<int>(blend) != _blend) {
        _blend = static_cast<int>(blend);
        switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        // Graded into the window, the shaders have weighted the colour by alpha already.
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Colour and alpha have separate factors so that the target's alpha adds up as
            // coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 × 0.5 = 0.75.
            glBlendFuncSeparate(_frame->grade ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are still tested against depth but don't write it, so one never
            // hides another drawn after it.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The factors zero and one for alpha leave the target's alpha untouched: added light
            // covers nothing.
            glBlendFuncSeparate(_frame->grade ? GL_ONE : GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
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

// The caller has to have uploaded at least `instances` instances, as the draw reads that many from
// the buffers the vertex array refers to.
bool GlScenePass::DrawMeshes(const GlMesh& mesh, const Material& material, int instances, bool shadowed) {
    if (!Use(true, material, shadowed, mesh.faceted)) return false;
    SetBlend(material.Shader().Blend(), true);
    glBindVertexArray(mesh.vertexArray);
    // With an index buffer in the vertex array, the null pointer means an offset of 0 into it.
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, instances);
    return true;
}

// Builds a strip with two vertices for each point, one on either side of the path.
void GlScenePass::DrawTrail(const TrailRenderer& trail, const Material& material) {
    const auto& points = trail.Points();
    // A single point has no direction, and n - 1 below would be a division by zero.
    if (points.size() < 2) return;
    _effectVertices.clear();
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3& p = points[i].position;
        // The direction runs from the previous point to the next, which smooths the bends; the two
        // ends use themselves in place of the missing neighbour. The test on i also keeps i - 1
        // from wrapping round, as size_t is unsigned.
        const glm::vec3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // The cross product is perpendicular to both the path and the line to the camera, so the
        // ribbon turns its width to the viewer.
        glm::vec3 side = glm::cross(along, _frame->cameraPosition - p);
        const float length = glm::length(side);
        // Seen end-on the ribbon has no facing side; the camera's right is as good as any.
        side = length > 1e-6f ? side / length : _frame->cameraRight;
        // Index 0 is the oldest point, the far end of the width range.
        const float t = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        // WidthAt gives the full width, so each edge lies half of it from the path.
        const glm::vec3 half = side * (trail.WidthAt(t) * 0.5f);
        // v runs against t. Of four points, the oldest has t = 1 and v = 0, the next t = 2/3 and v
        // = 1/3, and the newest t = 0 and v = 1.
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        // The left and right order has to stay the same at each point, or the strip would cross
        // itself. White leaves the colour to the material.
        _effectVertices.push_back({p - half, glm::vec4(1.0f), {0.0f, v}});
        _effectVertices.push_back({p + half, glm::vec4(1.0f), {1.0f, v}});
    }
    DrawEffect(GL_TRIANGLE_STRIP, material, 0);
}

void GlScenePass::DrawParticles(const ParticleSystem& particles, const Material& material) {
    if (particles.Particles().empty()) return;
    _effectVertices.clear();
    for (const ParticleSystem::Particle& particle : particles.Particles()) {
        // Half the size to either side of the centre, along the camera's own axes, keeps each quad
        // parallel to the view.
        const glm::vec3 right = _frame->cameraRight * (particle.size * 0.5f);
        const glm::vec3 up = _frame->cameraUp * (particle.size * 0.5f);
        const EffectVertex bl{particle.position - right - up, particle.color, {0.0f, 0.0f}};
        const EffectVertex br{particle.position + right - up, particle.color, {1.0f, 0.0f}};
        const EffectVertex tr{particle.position + right + up, particle.color, {1.0f, 1.0f}};
        const EffectVertex tl{particle.position - right + up, particle.color, {0.0f, 1.0f}};
        // Two triangles share the diagonal from bl to tr, so each particle adds six vertices: 10
        // particles make 60. They are drawn in the order the system holds them, without sorting.
        _effectVertices.insert(_effectVertices.end(), {bl, br, tr, bl, tr, tl});
    }
    DrawEffect(GL_TRIANGLES, material, 1);
}

// Draws whatever _effectVertices holds, so the caller fills it first and picks the primitive that
// fits its layout.
void GlScenePass::DrawEffect(unsigned int primitive, const Material& material, int shape) {
    // The defaults for shadowed and faceted don't matter here, because KeyOf ignores both when
    // `mesh` is false.
    Program* program = Use(false, material);
    if (!program) return;
    // Ribbons and sprites face the camera whichever way they were built, so both sides are drawn.
    SetBlend(material.Shader().Blend(), false);
    // Set at every draw because trails and particles share programs, and the shape is part of
    // neither the key nor the remembered material.
    GlProgram::Set(program->at->shape, shape);
    _effectStream.Draw(primitive, std::span<const EffectVertex>(_effectVertices));
}

void GlScenePass::End() {
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask, so leaving it off after a blended draw would make
    // a later clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glUseProgram(0);
    _current = nullptr;
    // Draws need the frame, so none may follow until the next Begin. The remembered blend and cull
    // values are left as they are, as Begin resets them.
    _frame = nullptr;
}

}  // namespace engine
