/*
 * Registers the marker component that GatherSolids looks for beside each collider.
 */
#include "platform/nav/NavMeshObstacle.h"

INK_REGISTER(engine::NavMeshObstacle)
