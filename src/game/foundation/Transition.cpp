/*
 * Exposes the target state to reflection; Need is not a reflected field.
 */
#include "game/foundation/Transition.h"

#include "game/foundation/State.h"

namespace StateMachines {

void Transition::Reflect(engine::FieldList<Transition>& f) {
    f.Add("_targetState", &Transition::_targetState);
}

}  // namespace StateMachines

INK_REGISTER(StateMachines::Transition)
