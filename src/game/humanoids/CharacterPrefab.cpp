/*
 * Registers the hero component, files its preview copies under the Character family and reflects
 * the hero's own references.
 */
#include "game/humanoids/CharacterPrefab.h"

#include "game/flows/shadow/ShadowContainer.h"

INK_REGISTER(CharacterPrefab)

namespace {

// Goes through a setter, `SetCharacter`, where enemies and obstacles go through an Add function.
const ShadowContainer::Filing heroCopy{
    ShadowContainer::Family::Character,
    &ShadowContainer::FileAs<CharacterPrefab, &ShadowContainer::SetCharacter>};

}  // namespace

void CharacterPrefab::Reflect(engine::FieldList<CharacterPrefab>& f) {
    f.Add("_cameraPoints", &CharacterPrefab::_cameraPoints).Add("_container", &CharacterPrefab::_container);
}
