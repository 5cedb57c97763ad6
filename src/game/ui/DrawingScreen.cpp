#include "game/ui/DrawingScreen.h"

INK_REGISTER(DrawingScreen)
