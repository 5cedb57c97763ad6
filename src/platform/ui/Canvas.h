#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace engine {

/// The root of an interface tree, drawn over the whole screen.
///
/// Its rectangle is the screen, measured in canvas units: pixels divided by the scale factor, so a
/// layout made for the reference resolution keeps its proportions on any screen. The scale blends
/// matching the width (0) and matching the height (1) geometrically, which keeps the blend fair
/// between portrait and landscape screens. Canvases are drawn, and hit by pointers, in increasing
/// sorting order (equal orders: in the order they became active); a canvas inside another canvas's
/// tree is an ordinary element of that tree. The canvas object's own Transform and RectTransform
/// do not move it: it always covers the screen.
class Canvas final : public Component {
    INK_OBJECT(Canvas, Component)

public:
    const glm::vec2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
    /// The screen in canvas units: (0, 0) to (width, height) / scale factor.
    Rect CanvasRect() const;
    /// No canvas above it in the hierarchy.
    bool IsRootCanvas() const;

    static void Reflect(FieldList<Canvas>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.0f;
    int _sortingOrder = 0;
};

}  // namespace engine
