#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Rect.h"

namespace engine {

struct FontAtlas;

/// One glyph to draw: its box (y up) and the matching box in the atlas. uvMin is the uv of the box's
/// bottom-left corner and uvMax of its top-right one.
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

/// Text placed in a rectangle: the glyphs, the atlas they come from, and the size the text takes.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    const FontAtlas* atlas = nullptr;
    /// Width of the widest line and height from the first line's ascent to the last's descent.
    glm::vec2 size{0.0f};
    /// Where that block of lines sits in the layout rectangle.
    Rect bounds;
    int lineCount = 0;

    void Clear() {
        glyphs.clear();
        atlas = nullptr;
        size = {0.0f, 0.0f};
        bounds = {};
        lineCount = 0;
    }
};

}  // namespace engine
