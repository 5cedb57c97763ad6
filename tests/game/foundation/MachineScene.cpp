#include "game/foundation/MachineScene.h"

INK_REGISTER(machine_test::LoggedState)
INK_REGISTER(machine_test::LoggedTransition)
INK_REGISTER(machine_test::KeepingTransition)
INK_REGISTER(machine_test::StoppingState)
INK_REGISTER(machine_test::TestHumanoid)
