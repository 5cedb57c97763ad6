/*
 * Registers the type under its fully qualified name, outside its namespace.
 */
#include "game/flows/StructureOfPhysicalFlow.h"

INK_REGISTER(Environment::Physic::StructureOfPhysicalFlow)
