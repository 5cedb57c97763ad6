#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class GlProgram;
struct GlGrading;

/// The gradient sky, drawn behind everything: the horizon colour at and below the horizon, turning
/// to the zenith colour straight up, evenly in the angle of elevation. It lies at the far depth and
/// is drawn after the opaque scene, so only the pixels nothing covers pay for its colour, and only
/// in the part of the picture the caller says the background can still show: a software rasteriser
/// still tests the depth of every pixel a triangle covers.
class GlSky {
public:
    static std::unique_ptr<GlSky> Create(std::string& error);
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    /// Fills the pixels of the bound target's `area` (lowest x, y then highest, in pixels) still at
    /// the cleared far depth, leaving depth as it is; `inverseViewProjection` maps its clip space
    /// back to the world. With `grading` (drawing straight into the window) the colours are graded
    /// as they are drawn. Zenith and horizon alike give a flat background.
    void Draw(const glm::mat4& inverseViewProjection, const glm::vec3& zenith, const glm::vec3& horizon,
              const GlGrading* grading, const glm::ivec4& area);

private:
    struct Program {
        std::unique_ptr<GlProgram> gl;
        bool failed = false;
        int inverse = -1, zenith = -1, horizon = -1;
        int vignette = -1, pixelSize = -1;
    };

    GlSky();
    /// The program drawing it as it is or graded, built when first wanted; null (reported once)
    /// when the driver can't build it.
    const Program* Get(bool graded);

    std::array<Program, 2> _programs;  // as it is, graded
    unsigned int _vertexArray = 0;
};

}  // namespace engine
