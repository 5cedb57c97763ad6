#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Rect.h"
#include "platform/render/UIMesh.h"
#include "platform/ui/Graphic.h"

namespace engine {

/// How much of an image is shown.
enum class FillMethod {
    None,        ///< all of it
    Horizontal,  ///< a band growing from the left (origin 0) or right (origin 1) edge
    Vertical,    ///< a band growing from the bottom (origin 0) or top (origin 1) edge
    Radial360,   ///< a sweep about the centre from the bottom (origin 0), right (1), top (2) or left (3)
};

/// A coloured rectangle, optionally a sprite and rounded corners, optionally partly filled (gauges).
///
/// The filled part is cut out of the rectangle, not squeezed into it: a half-filled horizontal
/// image shows the left half of its sprite. Radial fills sweep in the rectangle's own proportions,
/// so each quarter of the amount covers exactly one quarter of the rectangle.
class Image final : public Graphic {
    INK_OBJECT(Image, Graphic)

public:
    /// The sprite's resource path (an image file under assets/resources), or empty for plain colour.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    /// Rounded corners in canvas units (0: square); the drawer rounds the full rectangle, using the uvs.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// 0 = empty, 1 = full; written values are clamped to that range.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void BuildMesh(const UIElement& element, UIMesh& out) const override;

    /// The filled part of `rect` as a triangle list in the rectangle's units; uvs span the rect.
    static void FillTriangles(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount,
                              std::vector<UIVertex>& out);

    static void Reflect(FieldList<Image>& f);

private:
    std::string _sprite;
    float _cornerRadius = 0.0f;
    FillMethod _fillMethod = FillMethod::None;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};

}  // namespace engine
