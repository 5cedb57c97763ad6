/*
 * Registers the type; everything it does is inherited from UIWindow.
 */
#include "game/ui/PathFollowScreen.h"

INK_REGISTER(PathFollowScreen)
