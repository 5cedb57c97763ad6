#pragma once

#include <memory>
#include <string>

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

    void Draw(unsigned int sceneTexture, const PostProcessValues& values);

private:
    GlPostProcess() = default;

    std::unique_ptr<GlProgram> _program;
    unsigned int _vertexArray = 0;
    int _exposureLocation = -1;
    int _contrastLocation = -1;
    int _saturationLocation = -1;
    int _tintLocation = -1;
    int _vignetteLocation = -1;
};

}  // namespace engine
