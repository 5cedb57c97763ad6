#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <glm/vec4.hpp>

#include "platform/core/Bounds.h"

namespace engine {

class GlProgram;
struct GlMesh;

/// The sun's shadow map: depth seen from the sun over the part of the camera's view nearer than the
/// shadow distance, sampled with percentage-closer filtering by the lit shaders. Shapes cast with
/// the faces they turn away from the sun, so a one-sided plane casts only when lit from behind.
///
/// The covered area is the bounding sphere of that part of the view, so its size does not change as
/// the camera turns, and it moves in whole texels, so shadow edges do not crawl as the camera moves.
/// Of that area only the rectangle where shadows can fall on what the camera sees is cleared and
/// drawn (a level's floor is a small part of the sphere around sixty metres of view), so its texels
/// stay the size they are and the shadows look the same; nothing seen looks up the rest, and the
/// texture holds that rectangle only.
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
    /// World to the texture's coordinates and depth, in [0, 1] (after Begin: the texture holds this
    /// frame's rectangle).
    glm::mat4 ShadowMatrix() const;
    /// Starts this frame's drawn rectangle empty (after Fit, before Cover).
    void ClearCover();
    /// Widens the drawn rectangle to hold the lookups of every point of `receiver`, a box the
    /// camera sees that is lit by the sun.
    void Cover(const Bounds& receiver);
    /// Whether nothing seen receives a shadow this frame.
    bool CoverEmpty() const { return _cover.x >= _cover.z || _cover.y >= _cover.w; }
    /// Whether the box `caster` can cast into the drawn rectangle.
    bool Casts(const Bounds& caster) const;
    float TexelWorldSize() const { return _texelWorld; }
    /// The texture's texels a side: it holds the largest drawn rectangle so far, not the whole map.
    int TextureSize() const { return _allocated; }
    unsigned int Texture() const { return _texture; }

    /// Binds the map as the target and clears this frame's rectangle; casters follow with Draw,
    /// clipped to it, then End.
    void Begin();
    /// Draws the mesh at each of the instances last uploaded to the mesh cache.
    void Draw(const GlMesh& mesh, int instances);
    /// Leaves the framebuffer binding and state as they were before Begin.
    void End();

private:
    GlShadowMap() = default;

    int _size = 0;       // texels a side of the whole map
    int _allocated = 0;  // of the texture
    unsigned int _framebuffer = 0;
    unsigned int _texture = 0;
    std::unique_ptr<GlProgram> _program;
    int _lightLocation = -1;
    glm::mat4 _lightViewProjection{1.0f};  // onto the whole map
    glm::mat4 _drawViewProjection{1.0f};   // onto the texture
    // This frame's texel rectangle, x0 y0 x1 y1 (the last two exclusive).
    glm::ivec4 _cover{0};
    float _texelWorld = 0.0f;
    int _previousFramebuffer = 0;
    int _previousViewport[4] = {0, 0, 0, 0};
};

}  // namespace engine
