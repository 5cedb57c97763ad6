#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/UIMesh.h"

namespace engine {

struct FontAtlas;

/// One drawn interface element: a run of triangles in screen pixels with how to fill them.
struct UiDrawItem {
    /// Straight alpha, with the canvas groups' alpha already applied.
    glm::vec4 color{1.0f};
    /// Text: the atlas the uvs refer to (coverage in its single channel).
    const FontAtlas* atlas = nullptr;
    /// An image's sprite resource path, or null for flat colour.
    const std::string* sprite = nullptr;
    /// The element's full rectangle in pixels and its corner radius in pixels, for rounding.
    glm::vec2 rectSize{0.0f};
    float cornerRadius = 0.0f;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

/// What the interface hands the drawer each frame, in drawing order (later ones on top). The
/// interface fills it; the drawing backend only reads it, so drawing knows nothing of canvases.
/// Its storage is kept from frame to frame.
struct UiDrawList {
    std::vector<UIVertex> vertices;
    std::vector<UiDrawItem> items;

    void Clear() {
        vertices.clear();
        items.clear();
    }
};

/// A world system that can list the interface for drawing (the UI's canvas registry).
class UiDrawSource {
public:
    virtual ~UiDrawSource() = default;
    /// Replaces `out`'s content with this frame's interface.
    virtual void BuildDrawList(UiDrawList& out) = 0;
};

}  // namespace engine
