#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlVertexStream.h"

namespace engine {

class GlProgram;
struct FontAtlas;

/// Draws the interface over the bound target: the items of the interface's draw list in their
/// order, in screen pixels. Images are flat colour or their sprite, with corners rounded by a distance test
/// against their full rectangle; text samples its font atlas for coverage. Colours are straight
/// (not premultiplied) alpha throughout, blended over what is there. Consecutive elements that
/// need the same texture go out in one draw.
class GlUiRenderer {
public:
    static std::unique_ptr<GlUiRenderer> Create(std::string& error);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    void Draw(UiDrawSource& source, glm::ivec2 screenSize);

private:
    struct Vertex {
        glm::vec2 position;  ///< Screen pixels.
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 rectSize;  ///< The element's full rectangle in pixels, for rounding corners.
        float cornerRadius;  ///< Pixels; 0 for square corners.
        float kind;          ///< 0 flat colour, 1 sprite, 2 text coverage.
    };

    GlUiRenderer() = default;
    void Append(const UiDrawItem& item);
    void Flush();
    unsigned int AtlasTexture(const FontAtlas& atlas);
    /// The sprite's texture, 0 when it can't be read (reported once; the image shows flat colour).
    unsigned int SpriteTexture(const std::string& path);

    std::unique_ptr<GlProgram> _program;
    int _screenLocation = -1;
    GlVertexStream _stream;

    UiDrawList _list;
    std::vector<Vertex> _vertices;
    unsigned int _batchTexture = 0;

    struct AtlasTextureEntry {
        unsigned int texture;
        int width;
        int height;
    };
    std::unordered_map<const FontAtlas*, AtlasTextureEntry> _atlases;
    std::unordered_map<std::string, unsigned int> _sprites;
};

}  // namespace engine
