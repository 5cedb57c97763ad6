#include "game/foundation/StructureOfPhysicalFlow.h"

INK_REGISTER(Environment::Physic::StructureOfPhysicalFlow)
