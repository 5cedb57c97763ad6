/*
 * Registers the marker component, which carries no fields or behaviour.
 */
#include "game/ui/Message.h"

INK_REGISTER(Message)
