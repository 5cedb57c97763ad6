#pragma once

#include <vector>

#include "game/humanoids/NPCPrefab.h"
#include "platform/core/Ref.h"

/// Every enemy of the level, as scene data lists them; win detection, the kill counter and the enemy
/// pointer walk this list.
class NPCContainer : public engine::Component {
    INK_OBJECT(NPCContainer, engine::Component)

public:
    static void Reflect(engine::FieldList<NPCContainer>& f);

    const std::vector<engine::Ref<NPCPrefab>>& NPC() const { return _npc; }

private:
    std::vector<engine::Ref<NPCPrefab>> _npc;
};
