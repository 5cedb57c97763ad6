#include "game/humanoids/InkContainer.h"

void InkContainer::SetInk(float ink) {
    _ink = ink;
    ChangeValueInk.Raise(_ink);
}

INK_REGISTER(InkContainer)
