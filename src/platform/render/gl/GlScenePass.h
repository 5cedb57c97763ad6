#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Shader.h"
#include "platform/render/gl/GlVertexStream.h"

namespace engine {

class GlProgram;
class Material;
class ParticleSystem;
class TrailRenderer;
struct GlFrameState;
struct GlMesh;

/// Draws the scene's renderers into the bound target with the built-in shaders: lit ones (the sun
/// with its shadow, up to four point lights, the ambient colour, fog) and unlit ones (flat colour).
/// Each combination of what the frame holds (fog mode, sun, shadow, point lights) and whether a
/// material is lit is its own program, without code for the rest, built the first time it is drawn.
/// Meshes come from the mesh cache; trails and particles are built each frame as camera-facing
/// ribbons and quads. The blend of each draw follows its material's shader; the caller orders the
/// draws (opaque first, then transparent far to near).
class GlScenePass {
public:
    static std::unique_ptr<GlScenePass> Create(std::string& error);
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    /// Takes this frame's view, light and fog for every draw until End.
    void Begin(const GlFrameState& frame);
    /// Draws the mesh at each of the instances last uploaded to the mesh cache. With `shadowed`
    /// false a lit material is drawn without looking up the sun's shadow map, for pixels the caller
    /// knows no shadow can reach: the sun lights them in full.
    /// False when the driver refused the program the draw needs: nothing was drawn.
    bool DrawMeshes(const GlMesh& mesh, const Material& material, int instances, bool shadowed = true);
    void DrawTrail(const TrailRenderer& trail, const Material& material);
    void DrawParticles(const ParticleSystem& particles, const Material& material);
    /// Leaves blending off, depth writes on and no program or vertex array bound.
    void End();

private:
    struct EffectVertex {
        glm::vec3 position;
        glm::vec4 color;
        glm::vec2 uv;
    };
    struct Locations;
    struct Program;

    GlScenePass();
    /// Builds the program of the features `key` packs; false with `error` when the driver refuses it,
    /// which is remembered so it is not tried again.
    bool Build(int key, std::string& error);
    int KeyOf(bool mesh, const Material& material, bool shadowed, bool faceted) const;
    /// Makes the program for `material` current with the frame's and the material's values; null
    /// when it can't be built.
    Program* Use(bool mesh, const Material& material, bool shadowed = true, bool faceted = false);
    void SetBlend(BlendMode blend, bool cullBackFaces);
    void DrawEffect(unsigned int primitive, const Material& material, int shape);

    std::array<std::unique_ptr<Program>, 512> _programs;  // by key, built on first use
    GlVertexStream _effectStream;
    std::vector<EffectVertex> _effectVertices;  // reused from draw to draw

    const GlFrameState* _frame = nullptr;
    std::uint64_t _pass = 0;  // counts Begin calls
    Program* _current = nullptr;
    int _blend = -1;  // the BlendMode set, -1 before the first draw
    int _cull = -1;
};

}  // namespace engine
