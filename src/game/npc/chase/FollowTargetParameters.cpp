#include "game/npc/chase/FollowTargetParameters.h"

INK_REGISTER(FollowTargetParameters)
