/*
 * Registers the component and exposes its in-game camera point to reflection.
 */
#include "game/humanoids/CharacterCameraPoints.h"

INK_REGISTER(CharacterCameraPoints)

void CharacterCameraPoints::Reflect(engine::FieldList<CharacterCameraPoints>& f) {
    f.Add("_inGame", &CharacterCameraPoints::_inGame);
}
