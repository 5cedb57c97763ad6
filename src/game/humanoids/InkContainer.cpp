/*
 * Stores the ink unclamped before raising the event, so a handler that calls `Ink()` reads the new
 * value.
 */
#include "game/humanoids/InkContainer.h"

void InkContainer::SetInk(float ink) {
    _ink = ink;
    ChangeValueInk.Raise(_ink);
}

INK_REGISTER(InkContainer)

void InkContainer::Reflect(engine::FieldList<InkContainer>& f) {
    f.Add("_ink", &InkContainer::_ink);
}
