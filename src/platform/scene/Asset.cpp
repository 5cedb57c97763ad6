/*
 * Registers the Asset base class through the INK_REGISTER reflection macro.
 */
#include "platform/scene/Asset.h"

INK_REGISTER(engine::Asset)
