#pragma once

#include "game/npc/reactions/NPCFallStrategy.h"

/// A real enemy falls and passes through the real hero.
class NPCFallStateInPrimaryFlow : public NPCFallStrategy {
public:
    using NPCFallStrategy::NPCFallStrategy;

protected:
    engine::CapsuleCollider* HeroCollider() const override;
};
