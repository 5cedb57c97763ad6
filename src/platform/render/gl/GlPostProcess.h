#pragma once

#include <memory>
#include <string>

#include "platform/render/PostProcessValues.h"

namespace engine {

class GlProgram;

/// The final pass when the scene is drawn at a render scale other than 1: stretches the scene picture
/// over the bound target (the window) and applies the blended post-processing of the volumes on the
/// way: exposure, contrast, saturation, tint, vignette.
class GlPostProcess {
public:
    static std::unique_ptr<GlPostProcess> Create(std::string& error);
    ~GlPostProcess();
    GlPostProcess(const GlPostProcess&) = delete;
    GlPostProcess& operator=(const GlPostProcess&) = delete;

    void Draw(unsigned int sceneTexture, const PostProcessValues& values);

private:
    GlPostProcess();

    std::unique_ptr<GlProgram> _program;
    int _exposure = -1, _contrast = -1, _saturation = -1, _tint = -1, _vignette = -1;
    unsigned int _vertexArray = 0;
};

}  // namespace engine
