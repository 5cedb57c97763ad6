#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Bounds.h"

namespace engine {

class GlProgram;
struct GlMesh;

/// The sun's shadow map: depth seen from the sun over what the camera sees of the nearer part of
/// its view, sampled with percentage-closer filtering by the lit shaders. Shapes cast with the
/// faces they turn to the sun, so a one-sided plane casts only when lit from the front.
///
/// The map is spread over the boxes of the lit things in view, seen from the sun, as far as the
/// bounding sphere of the view's nearer part reaches: an arena a few dozen metres across gets
/// texels of a few centimetres, where spreading the whole sphere would make them several times
/// as large and the shadows' edges stair-stepped. The texel size moves in steps of a fourth of an
/// octave and only when the receivers' spread outgrows it or shrinks well below it, and the texels
/// lie on a grid fixed in the world, so shadow edges neither crawl nor swim as the camera moves.
class GlShadowMap {
public:
    /// `size`: the most texels a side the texture ever has.
    static std::unique_ptr<GlShadowMap> Create(int size, std::string& error);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// Aims the map: `viewSlice` is the world corners of the view volume part to cover, light
    /// travelling along `direction`. Casters up to `reachBehind` beyond that part, towards the sun,
    /// still cast into it. Starts this frame's covered area empty.
    void Fit(const std::array<glm::vec3, 8>& viewSlice, const glm::vec3& direction, float reachBehind);
    /// Widens the covered area to hold the lookups of every point of `receiver`, a box the camera
    /// sees that is lit by the sun (after Fit).
    void Cover(const Bounds& receiver);
    /// Lays this frame's texels over the covered area (after the last Cover, before Casts, Begin
    /// and the shadow matrix).
    void Settle();
    /// Whether nothing seen receives a shadow this frame.
    bool CoverEmpty() const { return _cover.x >= _cover.z || _cover.y >= _cover.w; }
    /// Whether the box `caster` can cast into the drawn rectangle.
    bool Casts(const Bounds& caster) const;
    /// World to clip space of the sun's view onto the texture (for drawing casters).
    const glm::mat4& LightViewProjection() const { return _lightViewProjection; }
    /// World to the texture's coordinates and depth, in [0, 1].
    glm::mat4 ShadowMatrix() const;
    /// Where in the map's texture coordinates (lowest u, v, then highest) the lookups of the
    /// lit shaders can find `caster` once it is drawn: its box in the map, widened by how far a
    /// lookup reaches round its point. Outside every caster's footprint but a receiver's own, that
    /// receiver finds nothing but itself. Valid from Begin on.
    glm::vec4 Footprint(const Bounds& caster) const;
    float TexelWorldSize() const { return _texelWorld; }
    /// The texture's texels a side: it holds the largest drawn rectangle so far.
    int TextureSize() const { return _allocated; }
    unsigned int Texture() const { return _texture; }

    /// Binds the map as the target and clears it; casters follow with Draw, clipped to this frame's
    /// rectangle, then End.
    void Begin();
    /// Draws the mesh at each of the instances last uploaded to the mesh cache.
    void Draw(const GlMesh& mesh, int instances);
    /// Leaves the framebuffer binding and state as they were before Begin.
    void End();

private:
    GlShadowMap() = default;

    int _size = 0;       // the most texels a side of the texture
    int _allocated = 0;  // of the texture
    unsigned int _framebuffer = 0;
    unsigned int _texture = 0;
    std::unique_ptr<GlProgram> _program;
    int _lightLocation = -1;
    // World to the sun's view: x and y across the light on axes through the world's origin (so the
    // texel grid stays put in the world), minus z the distance along the light from a point before
    // the sliced view.
    glm::mat4 _view{1.0f};
    float _depthRange = 1.0f;
    glm::vec4 _reach{0.0f};    // the view slice's sphere across the light: x0 y0 x1 y1
    glm::vec4 _covered{0.0f};  // the receivers' lookups across the light, within _reach
    glm::mat4 _lightViewProjection{1.0f};
    // This frame's texel rectangle on the texture, x0 y0 x1 y1 (the last two exclusive).
    glm::ivec4 _cover{0};
    glm::ivec2 _origin{0};  // the texture's first texel on the world's texel grid
    float _texelWorld = 0.0f;
    int _previousFramebuffer = 0;
    int _previousViewport[4] = {0, 0, 0, 0};
};

}  // namespace engine
