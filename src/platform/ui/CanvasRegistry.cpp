/*
 * Flattens the active canvases into a list of laid-out elements and turns that list into vertices
 * and draw items. Collect sorts the root canvases and descends each tree through Walk, which
 * places an object, and Emit, which appends its element. BuildDrawList and EndFrame share
 * _elements as scratch, while EventSystem passes its own vector, so a pointer query leaves the
 * drawing's list alone. The order of the list matters to both users: drawing goes through it
 * forwards and hit testing backwards.
 */
#include "platform/ui/CanvasRegistry.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/RunMode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"

namespace engine {

void CanvasRegistry::Add(Canvas& canvas) {
    // A canvas listed twice would be drawn twice, so adding one that is already there changes
    // nothing but the text flag.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.emplace_back(&canvas);
    _textsShown = true;
}

void CanvasRegistry::Remove(Canvas& canvas) {
    // Entries whose canvas no longer exists are swept out along with the requested one.
    std::erase_if(_canvases, [&canvas](const Ref<Canvas>& c) { return c.Get() == &canvas || !c; });
}

void CanvasRegistry::Collect(std::vector<UIElement>& out) {
    out.clear();
    _sorted.clear();
    for (const Ref<Canvas>& ref : _canvases)
        if (Canvas* canvas = ref.Get(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            _sorted.push_back(canvas);
    // Insertion sort: stable, so canvases of equal order keep their activation order, and it needs no
    // scratch memory for the handful of canvases a game has.
    for (size_t i = 1; i < _sorted.size(); ++i)
        for (size_t j = i; j > 0 && _sorted[j]->SortingOrder() < _sorted[j - 1]->SortingOrder(); --j)
            std::swap(_sorted[j], _sorted[j - 1]);

    for (Canvas* canvas : _sorted) {
        GameObject& root = canvas->GetGameObject();
        const float scale = canvas->ScaleFactor();
        const Rect rect = canvas->CanvasRect();
        const glm::mat4 toScreen = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
        // StateAt already includes the root's own groups, so the root goes straight to Emit;
        // sending it through Walk would apply them a second time and square their alpha.
        CanvasGroup::State state = CanvasGroup::StateAt(root);
        Emit(root, rect, toScreen, state, out);
        for (Transform* child : root.GetTransform().Children())
            Walk(child->GetGameObject(), rect, toScreen, state, out);
    }
}

// The state is taken by value: what this object's groups change reaches its descendants but not
// its siblings.
void CanvasRegistry::Walk(GameObject& object, const Rect& parentRect, const glm::mat4& parentToScreen,
                          CanvasGroup::State state, std::vector<UIElement>& out) const {
    // Returning here drops the whole branch, as does a hidden anchor below, so nothing under it is
    // drawn or hit.
    if (!object.ActiveInHierarchy()) return;
    if (const auto* anchor = object.GetComponent<WorldAnchor>(); anchor && anchor->Hidden()) return;
    Rect rect;
    glm::mat4 toScreen;
    RectTransform::Place(parentRect, parentToScreen, object.GetTransform(),
                         object.GetComponent<RectTransform>(), rect, toScreen);
    state.Apply(object);
    Emit(object, rect, toScreen, state, out);
    for (Transform* child : object.GetTransform().Children())
        Walk(child->GetGameObject(), rect, toScreen, state, out);
}

void CanvasRegistry::Emit(GameObject& object, const Rect& rect, const glm::mat4& toScreen,
                          CanvasGroup::State state, std::vector<UIElement>& out) const {
    // An element is added even for an object without a graphic, so users of the list must test
    // element.graphic. The reference holds only as long as nothing else is appended to out.
    UIElement& element = out.emplace_back();
    element.object = &object;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // The first active graphic in component order stands for the object; further ones on it
        // are neither drawn nor hit.
        if (graphic && graphic->IsActiveAndEnabled()) {
            element.graphic = graphic;
            break;
        }
    }
    element.rect = rect;
    element.toScreen = toScreen;
    element.alpha = state.alpha;
    element.blocksRaycasts = state.blocksRaycasts;
    element.interactable = state.interactable;
}

void CanvasRegistry::EndFrame() {
    if (!_textsShown) return;
    // Cleared before the headless test, so the request is used up there too and later frames
    // return at once.
    _textsShown = false;
    if (RunMode::IsHeadless()) return;
    // Rasterising a size's glyphs takes milliseconds; the menu's first frame used to wait for
    // three sizes one after the other.
    Collect(_elements);
    for (const UIElement& element : _elements)
        if (const auto* text = dynamic_cast<const Text*>(element.graphic)) text->PrepareFont(element);
}

void CanvasRegistry::BuildDrawList(UiDrawList& out) {
    out.Clear();
    Collect(_elements);
    for (const UIElement& element : _elements) {
        if (!element.graphic) continue;
        glm::vec4 color = element.graphic->Color();
        color.a *= element.alpha;
        // Tested before the mesh is built, which spares faded-out branches that work. A text whose
        // own colour is fully transparent loses its shadow here as well.
        if (color.a <= 0.0f) continue;
        element.graphic->BuildMesh(element, _mesh);
        if (_mesh.vertices.empty()) continue;
        UiDrawItem item;
        item.color = color;
        item.atlas = _mesh.atlas;
        if (!_mesh.atlas) {
            if (const auto* image = dynamic_cast<const Image*>(element.graphic)) {
                // The lengths of the matrix's first two columns are the pixels per unit along each
                // axis, and stay right when the element is rotated.
                const glm::vec2 unitsToPixels(glm::length(glm::vec2(element.toScreen[0])),
                                              glm::length(glm::vec2(element.toScreen[1])));
                item.rectSize = element.rect.Size() * unitsToPixels;
                // The cap of half the shorter side keeps opposite corners from overlapping: a
                // radius of 20 units at scale 2 is 40 pixels, but on a 300x60 pixel image it
                // becomes 30.
                item.cornerRadius =
                    std::min(image->CornerRadius() * std::min(unitsToPixels.x, unitsToPixels.y),
                             0.5f * std::min(item.rectSize.x, item.rectSize.y));
                item.sprite = &image->Sprite();
            }
        }
        // Only text comes with an atlas.
        if (const auto* text = _mesh.atlas ? dynamic_cast<const Text*>(element.graphic) : nullptr;
            text && text->ShadowColor().a > 0.0f) {
            // The shadow is the same glyphs moved a little, drawn first so the text lies over it.
            UiDrawItem shadow = item;
            shadow.color = text->ShadowColor();
            shadow.color.a *= element.alpha;
            // The zero w leaves out the matrix's translation, so the offset is only scaled and
            // rotated: (1, -2) at a plain scale of 2 moves the glyphs by (2, -4) pixels.
            const glm::vec2 offset =
                glm::vec2(element.toScreen * glm::vec4(text->ShadowOffset(), 0.0f, 0.0f));
            shadow.firstVertex = static_cast<uint32_t>(out.vertices.size());
            shadow.vertexCount = static_cast<uint32_t>(_mesh.vertices.size());
            for (UIVertex vertex : _mesh.vertices) {
                vertex.position += offset;
                out.vertices.push_back(vertex);
            }
            out.items.push_back(shadow);
        }
        // Must be read after the shadow's copies went in. With 12 vertices already in the list and
        // a mesh of 6, the shadow starts at 12 and the text at 18.
        item.firstVertex = static_cast<uint32_t>(out.vertices.size());
        item.vertexCount = static_cast<uint32_t>(_mesh.vertices.size());
        out.vertices.insert(out.vertices.end(), _mesh.vertices.begin(), _mesh.vertices.end());
        out.items.push_back(item);
    }
}

}  // namespace engine
