#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIElement.h"

namespace engine {

class Canvas;
class GameObject;

/// The active canvases of a world, and the walk that lays their trees out for drawing and for
/// pointer hits. Canvases enter and leave it themselves as they are activated and deactivated.
class CanvasRegistry final : public WorldSystem, public UiDrawSource {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Fills `out` with every active object of every root canvas, in drawing order: canvases by
    /// sorting order, each tree depth first with parents before children and siblings in order.
    /// Reuses `out`'s storage.
    void Collect(std::vector<UIElement>& out);

    /// The drawing of every collected element that shows something: its graphic's triangles and
    /// colour, faded by its canvas groups; images add their sprite and rounded corners.
    void BuildDrawList(UiDrawList& out) override;

    /// Texts came into view (a canvas or a label was activated): at the frame's end the atlases
    /// they will be drawn with start rasterising, so the next frame's drawing finds them ready.
    void TextsShown() { _textsShown = true; }
    /// Where it starts those atlases. Nothing is drawn in a headless run, so nothing is started.
    void EndFrame() override;

private:
    void Walk(GameObject& object, const Rect& parentRect, const glm::mat4& parentToScreen,
              CanvasGroup::State state, std::vector<UIElement>& out) const;
    void Emit(GameObject& object, const Rect& rect, const glm::mat4& toScreen, CanvasGroup::State state,
              std::vector<UIElement>& out) const;

    std::vector<Ref<Canvas>> _canvases;  // in activation order
    std::vector<Canvas*> _sorted;
    std::vector<UIElement> _elements;  // BuildDrawList's scratch, kept between frames
    UIMesh _mesh;
    bool _textsShown = false;
};

}  // namespace engine
