#pragma once

#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GlProgram;

/// The gradient sky, drawn behind everything: the horizon colour at and below the horizon, turning
/// to the zenith colour straight up, evenly in the angle of elevation. It lies at the far depth and
/// is drawn after the opaque scene, so only the pixels nothing covers pay for it.
class GlSky {
public:
    static std::unique_ptr<GlSky> Create(std::string& error);
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    /// Fills the pixels of the bound target still at the cleared far depth, leaving depth as it is;
    /// `inverseViewProjection` maps its clip space back to the world.
    void Draw(const glm::mat4& inverseViewProjection, const glm::vec3& zenith, const glm::vec3& horizon);

private:
    GlSky() = default;

    std::unique_ptr<GlProgram> _program;
    unsigned int _vertexArray = 0;
    int _inverseLocation = -1;
    int _zenithLocation = -1;
    int _horizonLocation = -1;
};

}  // namespace engine
