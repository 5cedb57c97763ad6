/*
 * Checks the shadow container after each frame and asks for the change of state while it holds a
 * character.
 */
#include "game/camera/LookCharacterShadowTransition.h"

#include "game/humanoids/CharacterPrefab.h"

namespace StateMachines::Camera::Transition {

void LookCharacterShadowTransition::OnAfterFrame() {
    // Need is only raised here; an empty container leaves it as it was.
    if (_container->Character()) SetNeed(true);
}

}  // namespace StateMachines::Camera::Transition

INK_REGISTER(StateMachines::Camera::Transition::LookCharacterShadowTransition)

void StateMachines::Camera::Transition::LookCharacterShadowTransition::Reflect(
    engine::FieldList<LookCharacterShadowTransition>& f) {
    f.Add("_container", &LookCharacterShadowTransition::_container);
}
