/*
 * Reflects the colour and raycast flag shared by graphics, and lets one be meshed on its own:
 * CurrentMesh fills a UIElement from RectTransform and CanvasGroup, then passes it to the derived
 * class's BuildMesh.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/render/UIMesh.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIElement.h"

INK_REGISTER(engine::Graphic)

void engine::Graphic::Reflect(FieldList<Graphic>& f) {
    f.Add("_color", &Graphic::_color).Add("_raycastTarget", &Graphic::_raycastTarget);
}

namespace engine {

void Graphic::CurrentMesh(UIMesh& out) const {
    UIElement element;
    element.object = &GetGameObject();
    // The element's pointer is non-const, so this const method has to cast.
    element.graphic = const_cast<Graphic*>(this);
    RectTransform::Resolve(GetGameObject(), element.rect, element.toScreen);
    const CanvasGroup::State state = CanvasGroup::StateAt(GetGameObject());
    element.alpha = state.alpha;
    element.blocksRaycasts = state.blocksRaycasts;
    element.interactable = state.interactable;
    BuildMesh(element, out);
}

}  // namespace engine
