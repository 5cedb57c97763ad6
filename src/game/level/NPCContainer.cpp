/*
 * Registers NPCContainer and reflects its list of enemies.
 */
#include "game/level/NPCContainer.h"

INK_REGISTER(NPCContainer)

void NPCContainer::Reflect(engine::FieldList<NPCContainer>& f) {
    f.Add("_npc", &NPCContainer::_npc);
}
