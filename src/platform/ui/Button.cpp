/*
 * Passes a delivered pointer click on to OnClick's subscribers if the button is interactable at
 * that moment.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

INK_REGISTER(engine::Button)

void engine::Button::Reflect(FieldList<Button>& f) {
    f.Add("_interactable", &Button::_interactable);
}

namespace engine {

bool Button::IsInteractable() const {
    // The group lookup climbs to the root, so it comes last and is skipped when a cheaper test
    // fails.
    return _interactable && IsActiveAndEnabled() && CanvasGroup::StateAt(GetGameObject()).interactable;
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace engine
