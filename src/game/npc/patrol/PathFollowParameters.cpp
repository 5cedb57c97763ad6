#include "game/npc/patrol/PathFollowParameters.h"

INK_REGISTER(StateMachines::NPC::Parameters::PathFollowParameters)
