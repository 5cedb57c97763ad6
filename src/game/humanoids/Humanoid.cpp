/*
 * Registers the shared humanoid base and reflects its machine and body references.
 */
#include "game/humanoids/Humanoid.h"

INK_REGISTER(Humanoid)

void Humanoid::Reflect(engine::FieldList<Humanoid>& f) {
    f.Add("_stateMachine", &Humanoid::_stateMachine).Add("_body", &Humanoid::_body);
}
