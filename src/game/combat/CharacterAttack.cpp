/*
 * Chooses the hero's attack logic by flow at creation, then switches its listening on and off with
 * the component's own activation.
 */
#include "game/combat/CharacterAttack.h"

#include "game/combat/AttackLogicInPrimaryFlow.h"
#include "game/combat/AttackLogicInSecondaryFlow.h"

void CharacterAttack::OnCreated() {
    // The flow is read only here, so a later change of it does not swap the logic.
    _logic = RegisterCharacterAttackLogic();
}

void CharacterAttack::OnActivated() {
    if (_logic) _logic->Enable();
}

void CharacterAttack::OnDeactivated() {
    if (_logic) _logic->Disable();
}

std::unique_ptr<AttackLogic> CharacterAttack::RegisterCharacterAttackLogic() {
    CharacterPrefab* character = _character.Get();
    Environment::Area* area = _area.Get();
    // Both logics take the character and the area by reference, so without either there is no
    // logic and the hero strikes nobody.
    if (!character || !area) return nullptr;
    switch (character->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<AttackLogicInPrimaryFlow>(*character, *area);
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<AttackLogicInSecondaryFlow>(*character, *area);
    default:
        return nullptr;
    }
}

INK_REGISTER(CharacterAttack)

void CharacterAttack::Reflect(engine::FieldList<CharacterAttack>& f) {
    f.Add("_character", &CharacterAttack::_character).Add("_area", &CharacterAttack::_area);
}
