#pragma once

#include "game/npc/reactions/NPCFallStrategy.h"

/// A preview copy falls with its real enemy's animation and passes through the preview hero.
class NPCFallStateInSecondaryFlow : public NPCFallStrategy {
public:
    using NPCFallStrategy::NPCFallStrategy;

protected:
    engine::CapsuleCollider* HeroCollider() const override;
};
