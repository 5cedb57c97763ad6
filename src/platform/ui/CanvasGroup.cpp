/*
 * Combines group settings by recursing to the root and applying each object's enabled groups on
 * the way back down. CanvasRegistry's walk carries a State along instead and calls Apply once for
 * each object it enters.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"

INK_REGISTER(engine::CanvasGroup)

void engine::CanvasGroup::Reflect(FieldList<CanvasGroup>& f) {
    f.Add("_alpha", &CanvasGroup::_alpha)
        .Add("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Add("_interactable", &CanvasGroup::_interactable);
}

namespace engine {

void CanvasGroup::State::Apply(const GameObject& object) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->Enabled()) continue;
        // Nested groups at 0.5 and 0.5 give 0.25; the clamp keeps a stored alpha of 2 from undoing
        // a parent's fade.
        alpha *= std::clamp(group->_alpha, 0.0f, 1.0f);
        blocksRaycasts = blocksRaycasts && group->_blocksRaycasts;
        interactable = interactable && group->_interactable;
    }
}

CanvasGroup::State CanvasGroup::StateAt(const GameObject& object) {
    State state;
    if (const Transform* parent = object.GetTransform().Parent()) state = StateAt(parent->GetGameObject());
    state.Apply(object);
    return state;
}

}  // namespace engine
