#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Plane.h"

namespace engine {

class GlProgram;
struct GlMesh;

/// The sun's shadow map: depth seen from the sun over the part of the camera's view nearer than the
/// shadow distance, sampled with percentage-closer filtering by the lit shaders. Shapes cast with
/// the faces they turn away from the sun, so a one-sided plane casts only when lit from behind.
///
/// The covered area is the bounding sphere of that part of the view, so its size does not change as
/// the camera turns, and it moves in whole texels, so shadow edges do not crawl as the camera moves.
class GlShadowMap {
public:
    static std::unique_ptr<GlShadowMap> Create(int size, std::string& error);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// Aims the map: `viewSlice` is the world corners of the view volume part to cover, light
    /// travelling along `direction`. Casters up to `reachBehind` beyond that part, towards the sun,
    /// still cast into it.
    void Fit(const std::array<glm::vec3, 8>& viewSlice, const glm::vec3& direction, float reachBehind);
    /// World to clip space of the sun's view (for drawing casters).
    const glm::mat4& LightViewProjection() const { return _lightViewProjection; }
    /// World to the map's texture coordinates and depth, in [0, 1].
    glm::mat4 ShadowMatrix() const;
    /// The planes around what the map covers, for skipping casters outside it.
    const std::array<Plane, 6>& Planes() const { return _planes; }
    float TexelWorldSize() const { return _texelWorld; }
    unsigned int Texture() const { return _texture; }

    /// Binds the map as the target and clears it; casters follow with Draw, then End.
    void Begin();
    /// Draws the mesh at each of the instances last uploaded to the mesh cache.
    void Draw(const GlMesh& mesh, int instances);
    /// Leaves the framebuffer binding and state as they were before Begin.
    void End();

private:
    GlShadowMap() = default;

    int _size = 0;
    unsigned int _framebuffer = 0;
    unsigned int _texture = 0;
    std::unique_ptr<GlProgram> _program;
    int _lightLocation = -1;
    glm::mat4 _lightViewProjection{1.0f};
    std::array<Plane, 6> _planes{};
    float _texelWorld = 0.0f;
    int _previousFramebuffer = 0;
    int _previousViewport[4] = {0, 0, 0, 0};
};

}  // namespace engine
