/*
 * Registers the effect marker, which adds no behaviour of its own.
 */
#include "game/combat/Effect.h"

INK_REGISTER(VisualEffect::Effect)
