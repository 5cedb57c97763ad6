/*
 * Turns a label's string into a mesh of textured triangles in screen pixels. Font places the
 * glyphs in the element's own units, and RectTransform::ToScreen then carries each corner through
 * the element's matrix. PrepareFont and BuildMesh take the pixel scale from the same helper, so an
 * atlas prepared early matches the size drawn later.
 */
#include "platform/ui/Text.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/render/UIMesh.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIElement.h"

INK_REGISTER(engine::Text)

void engine::Text::Reflect(FieldList<Text>& f) {
    f.Add("_text", &Text::_text)
        .Add("_font", &Text::_font)
        .Add("_fontSize", &Text::_fontSize)
        .Add("_alignment", &Text::_alignment)
        .Add("_wrap", &Text::_wrap)
        .Add("_shadowColor", &Text::_shadowColor);
}

namespace engine {

Font* Text::GetFont() const {
    return Font::Get(_font);
}

glm::vec2 Text::PreferredSize() const {
    Font* font = GetFont();
    return font ? font->Measure(_text, _fontSize) : glm::vec2(0.0f);
}

namespace {
// The atlas is chosen by the size the glyphs end up on screen.
float PixelsPerUnit(const UIElement& element) {
    // Column 1 of the matrix is where one unit up lands on screen, and its length ignores
    // rotation. With a scale of 2, a font size of 32 gives 64 pixels.
    return glm::length(glm::vec2(element.toScreen[1]));
}
}  // namespace

void Text::OnActivated() {
    if (auto* registry = World::Current().FindSystem<CanvasRegistry>()) registry->TextsShown();
}

void Text::PrepareFont(const UIElement& element) const {
    if (Font* font = GetFont()) font->Prepare(_fontSize * PixelsPerUnit(element));
}

void Text::BuildMesh(const UIElement& element, UIMesh& out) const {
    // Emptied before the font check, so a label without a font draws nothing instead of its
    // previous glyphs.
    out.Clear();
    Font* font = GetFont();
    if (!font) return;
    // Lay out in the element's own units so turned and scaled labels stay right.
    const float pixelsPerUnit = PixelsPerUnit(element);
    thread_local TextLayout layout;  // reused, so drawing labels allocates nothing once warm
    font->Layout(_text, _fontSize, element.rect, _alignment, _wrap, layout, pixelsPerUnit);
    out.atlas = layout.atlas;
    out.vertices.reserve(layout.glyphs.size() * 6);
    for (const GlyphQuad& g : layout.glyphs) {
        const UIVertex bl{RectTransform::ToScreen(element.toScreen, g.min), g.uvMin};
        const UIVertex br{RectTransform::ToScreen(element.toScreen, {g.max.x, g.min.y}),
                          {g.uvMax.x, g.uvMin.y}};
        const UIVertex tr{RectTransform::ToScreen(element.toScreen, g.max), g.uvMax};
        const UIVertex tl{RectTransform::ToScreen(element.toScreen, {g.min.x, g.max.y}),
                          {g.uvMin.x, g.uvMax.y}};
        // Two triangles share the bl-tr diagonal, hence six vertices per glyph.
        out.vertices.insert(out.vertices.end(), {bl, br, tr, bl, tr, tl});
    }
}

}  // namespace engine
