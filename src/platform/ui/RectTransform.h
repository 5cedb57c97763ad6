#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace engine {

class GameObject;

/// The rectangle of an interface object, placed inside its parent's rectangle.
///
/// It sits beside the object's Transform, which stays the one source of position, rotation and
/// scale: the Transform's local position (x, y) is the anchored position, the offset of this
/// object's pivot from its anchor reference point, in canvas units; its local rotation and scale turn
/// and scale the rectangle about the pivot. So scene files place interface objects with the usual
/// "position" and game code moving an arrow with SetLocalPosition moves it on screen.
///
/// Layout: the anchors are fractions of the parent's rectangle; with both equal the size is
/// sizeDelta, otherwise the anchors' span plus sizeDelta. Canvas units become pixels through the
/// canvas's scale factor. An object without a RectTransform under a canvas is laid out as if it
/// stretched over its parent (anchors 0 and 1, sizeDelta 0).
class RectTransform final : public Component {
    INK_OBJECT(RectTransform, Component)

public:
    const glm::vec2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    const glm::vec2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    /// The point of the rectangle that the anchored position places and rotation turns about,
    /// as fractions of the rectangle (0.5, 0.5 is the centre).
    const glm::vec2& Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    const glm::vec2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
    /// The Transform's local x and y.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    /// The rectangle in this object's own units, relative to its pivot (the pivot is at 0, 0).
    Rect LocalRect() const;
    /// Maps this object's own units (relative to the pivot) to screen pixels.
    glm::mat4 LocalToScreenMatrix() const;
    /// Screen pixels, origin bottom-left: the axis-aligned bounds of the four corners (exact unless
    /// the object or a parent is rotated).
    Rect ScreenRect() const;
    /// Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<glm::vec2, 4> ScreenCorners() const;
    bool ContainsScreenPoint(glm::vec2 point) const;

    /// Places an object inside its parent's rectangle: `rect` (own units, relative to the pivot) and
    /// `toScreen` (own units to pixels). `layout` may be null: the stretch defaults apply.
    static void Place(const Rect& parentRect, const glm::mat4& parentToScreen, const Transform& transform,
                      const RectTransform* layout, Rect& rect, glm::mat4& toScreen);
    /// Resolves any object of an interface tree by walking its parents up to the canvas. Outside
    /// a canvas the screen is the parent, at one pixel per unit.
    static void Resolve(const GameObject& object, Rect& rect, glm::mat4& toScreen);
    static std::array<glm::vec2, 4> Corners(const Rect& rect, const glm::mat4& toScreen);
    /// Exact for turned rectangles; a rectangle seen edge-on contains nothing.
    static bool Contains(const Rect& rect, const glm::mat4& toScreen, glm::vec2 point);
    static glm::vec2 ToScreen(const glm::mat4& toScreen, glm::vec2 local);

    static void Reflect(FieldList<RectTransform>& f);

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
};

}  // namespace engine
