#include "game/combat/Arrow.h"

void Arrow::OnTriggerEnter(engine::Collider& other) {
    // A bolt is spent at its first contact. It only goes at the end of the frame, so without this a
    // bolt entering two colliders of one body in a step (a capsule and the attack volume around it)
    // would hurt twice.
    if (GetGameObject().IsDestroyPending()) return;
    Trigger.Raise(other);
}

INK_REGISTER(Arrow)
