#pragma once

#include <memory>
#include <string>

#include "platform/render/PostProcessValues.h"

namespace engine {

class GlProgram;

/// The final pass onto the window. When the scene is drawn at a render scale other than 1 it
/// stretches the scene picture over the bound target and applies the blended post-processing of the
/// volumes on the way: exposure, contrast, saturation, tint, vignette. At scale 1 the picture is
/// already graded and is copied as it is.
class GlPostProcess {
public:
    static std::unique_ptr<GlPostProcess> Create(std::string& error);
    ~GlPostProcess();
    GlPostProcess(const GlPostProcess&) = delete;
    GlPostProcess& operator=(const GlPostProcess&) = delete;

    void Draw(unsigned int sceneTexture, const PostProcessValues& values);
    /// Copies `picture`, a texture of the bound target's size, onto it pixel for pixel.
    void Copy(unsigned int picture);

private:
    GlPostProcess();
    /// Draws one triangle over the whole bound target, sampling `texture`, with the bound program.
    void Cover(unsigned int texture);
    /// Builds the grading program or the copy when first wanted; false (reported once) when the
    /// driver can't.
    bool BuildGrading();
    bool BuildCopy();

    std::unique_ptr<GlProgram> _program;
    std::unique_ptr<GlProgram> _copy;
    bool _programFailed = false;
    bool _copyFailed = false;
    int _exposure = -1, _contrast = -1, _saturation = -1, _tint = -1, _vignette = -1;
    unsigned int _vertexArray = 0;
};

}  // namespace engine
