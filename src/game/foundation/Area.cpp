/*
 * Passes the physics step's trigger callbacks on to its events, handing over the collider
 * unchanged.
 */
#include "game/foundation/Area.h"

namespace Environment {

void Area::OnTriggerEnter(engine::Collider& other) {
    _areaEnter.Raise(other);
}

void Area::OnTriggerStay(engine::Collider& other) {
    _areaStay.Raise(other);
}

}  // namespace Environment

INK_REGISTER(Environment::Area)
