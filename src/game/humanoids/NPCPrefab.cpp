/*
 * Registers the enemy component and files its preview copies under the Npc family through
 * `AddNpc`.
 */
#include "game/humanoids/NPCPrefab.h"

#include "game/flows/shadow/ShadowContainer.h"

INK_REGISTER(NPCPrefab)

namespace {

const ShadowContainer::Filing npcCopies{ShadowContainer::Family::Npc,
                                        &ShadowContainer::FileAs<NPCPrefab, &ShadowContainer::AddNpc>};

}  // namespace
