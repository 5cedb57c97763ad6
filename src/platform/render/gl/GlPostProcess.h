#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/PostProcessValues.h"

namespace engine {

class GlProgram;

/// The final pass: stretches the scene picture over the bound target (the window) and applies the
/// blended post-processing of the volumes on the way: exposure, contrast, saturation, tint, vignette.
class GlPostProcess {
public:
    static std::unique_ptr<GlPostProcess> Create(std::string& error);
    ~GlPostProcess();
    GlPostProcess(const GlPostProcess&) = delete;
    GlPostProcess& operator=(const GlPostProcess&) = delete;

    /// `sameSize`: the scene picture has the bound target's size (`targetSize`), texel for pixel.
    void Draw(unsigned int sceneTexture, bool sameSize, glm::ivec2 targetSize,
              const PostProcessValues& values);

private:
    struct Program;

    GlPostProcess();
    static std::unique_ptr<Program> Build(bool sameSize, std::string& error);

    std::array<std::unique_ptr<Program>, 2> _programs;  // stretching, same size
    std::array<bool, 2> _failed{};
    unsigned int _vertexArray = 0;
};

}  // namespace engine
