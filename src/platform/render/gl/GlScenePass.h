#pragma once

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
    /// Draws the mesh at each of the instances last uploaded to the mesh cache.
    void DrawMeshes(const GlMesh& mesh, const Material& material, int instances);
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
    enum class ProgramKind { None, Mesh, Effect };

    GlScenePass() = default;
    void UseProgram(ProgramKind kind);
    void SetBlend(BlendMode blend, bool cullBackFaces);
    void DrawEffect(unsigned int primitive, const Material& material, int shape);

    std::unique_ptr<GlProgram> _mesh;
    std::unique_ptr<GlProgram> _effect;
    struct Locations;
    std::unique_ptr<Locations> _meshLocations;
    std::unique_ptr<Locations> _effectLocations;
    GlVertexStream _effectStream;
    std::vector<EffectVertex> _effectVertices;  // reused from draw to draw

    const GlFrameState* _frame = nullptr;
    ProgramKind _current = ProgramKind::None;
    int _blend = -1;  // the BlendMode set, -1 before the first draw
    int _cull = -1;
    const Material* _meshMaterial = nullptr;  // whose values the mesh program holds, this pass
};

}  // namespace engine
