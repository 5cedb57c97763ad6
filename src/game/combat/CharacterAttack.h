#pragma once

#include <memory>

#include "game/combat/AttackLogic.h"
#include "game/foundation/Area.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The hero fights by contact: every enemy body that enters its attack volume is struck. It
/// listens while it is active, running or standing.
class CharacterAttack : public engine::Component {
    INK_OBJECT(CharacterAttack, engine::Component)

public:
    static void Reflect(engine::FieldList<CharacterAttack>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// The real hero's logic for a Primary hero, the preview hero's for a Secondary one, none for
    /// another flow (the component then does nothing).
    std::unique_ptr<AttackLogic> RegisterCharacterAttackLogic();

    engine::Ref<CharacterPrefab> _character;
    engine::Ref<Environment::Area> _area;
    std::unique_ptr<AttackLogic> _logic;
};
