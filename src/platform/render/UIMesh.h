#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct FontAtlas;

/// One corner of a drawn triangle: screen pixels (origin bottom-left) and texture coordinates.
struct UIVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
};

/// What a graphic gives the drawer: a triangle list in screen pixels. `atlas` is the font atlas the
/// uvs refer to for text, and null for images (whose uvs span the element's full rectangle).
struct UIMesh {
    std::vector<UIVertex> vertices;
    const FontAtlas* atlas = nullptr;

    void Clear() {
        vertices.clear();
        atlas = nullptr;
    }
};

}  // namespace engine
