#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Font;

/// A text label. Pointers pass through it unless its raycast target is switched on.
class Text final : public Graphic {
    INK_OBJECT(Text, Graphic)

public:
    Text() { _raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Em size in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    /// Break lines between words to fit the width (otherwise only at '\n').
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    /// A font name for Font::Get.
    const std::string& FontName() const { return _font; }
    void SetFontName(std::string name) { _font = std::move(name); }

    /// A drop shadow drawn under the glyphs, down and to the right by a twentieth of the font size,
    /// so a light label stays readable on a light background; none while its alpha is 0 (default).
    const glm::vec4& ShadowColor() const { return _shadowColor; }
    void SetShadowColor(const glm::vec4& color) { _shadowColor = color; }
    /// The shadow's offset in canvas units (x right, y up).
    glm::vec2 ShadowOffset() const { return {_fontSize * 0.05f, -_fontSize * 0.05f}; }

    /// The font, or null when it can't be loaded (the text then shows nothing).
    Font* GetFont() const;
    /// The size the text takes unwrapped, in canvas units.
    glm::vec2 PreferredSize() const;

    void BuildMesh(const UIElement& element, UIMesh& out) const override;
    /// Starts rasterising the atlas that BuildMesh will use for `element` (Font::Prepare).
    void PrepareFont(const UIElement& element) const;
    /// Tells the canvases a text came into view, so its atlas is started before it is drawn.
    void OnActivated() override;

    static void Reflect(FieldList<Text>& f);

private:
    std::string _text;
    std::string _font = "DejaVuSans";
    float _fontSize = 32.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    glm::vec4 _shadowColor{0.0f};
};

}  // namespace engine
