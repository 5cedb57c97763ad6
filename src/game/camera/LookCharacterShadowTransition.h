#pragma once

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Transition.h"
#include "platform/core/Ref.h"

namespace StateMachines::Camera::Transition {

/// Into the preview follow as soon as the hero's preview copy exists, that is while a path is drawn.
class LookCharacterShadowTransition : public StateMachines::Transition {
    INK_OBJECT(LookCharacterShadowTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<LookCharacterShadowTransition>& f);

protected:
    void OnAfterFrame() override;

private:
    engine::Ref<ShadowContainer> _container;
};

}  // namespace StateMachines::Camera::Transition
