#pragma once

#include "game/foundation/Area.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

/// What the hero's attack does in one flow: the real hero's hits land on real enemies, the preview
/// hero's only on preview enemies.
class AttackLogic {
public:
    AttackLogic(CharacterPrefab& character, Environment::Area& area);
    virtual ~AttackLogic() = default;
    AttackLogic(const AttackLogic&) = delete;
    AttackLogic& operator=(const AttackLogic&) = delete;

    /// Starts listening to the attack volume.
    virtual void Enable() = 0;
    virtual void Disable() = 0;

    /// Damage of one hit.
    static constexpr float _defaultDamage = 1.0f;
    /// The tag of enemy bodies.
    static constexpr const char* NPC = "NPC";
    /// The animator integer that picks the attack variant.
    static constexpr const char* Number = "Number";
    /// The animator trigger that starts the attack.
    static constexpr const char* Attack = "Attack";

protected:
    /// Whether a blow at the body of `other` lands: a fallen hero strikes no more (its attack volume
    /// stays on its body as it lies), and a fallen enemy draws no swing and takes no blow, so the hero
    /// does not cut at corpses it runs over.
    bool CanStrike(const engine::Collider& other) const;

    /// Swings at `other`: upwards (variant 0) at a foe standing higher than the hero, across
    /// (variant 1) at one level with it or lower.
    void PlayAnimation(const engine::Collider& other) const;

    engine::Ref<CharacterPrefab> _character;
    engine::Ref<Environment::Area> _area;
};
