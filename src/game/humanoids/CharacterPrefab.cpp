#include "game/humanoids/CharacterPrefab.h"

INK_REGISTER(CharacterPrefab)

void CharacterPrefab::Reflect(engine::FieldList<CharacterPrefab>& f) {
    f.Add("_cameraPoints", &CharacterPrefab::_cameraPoints).Add("_container", &CharacterPrefab::_container);
}
