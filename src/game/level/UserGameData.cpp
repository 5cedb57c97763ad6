/*
 * Searches the progress lists in order for the current level and hero; the first match wins.
 */
#include "game/level/UserGameData.h"

Level* UserGameData::GetLastLevel() const {
    if (!_progress || _progress->Levels().empty()) return nullptr;
    // With A passed and B and C not, this gives B; with all three passed the loop falls through to
    // C.
    for (const engine::Ref<Level>& level : _progress->Levels())
        if (level && !level->Passed()) return level.Get();
    return _progress->Levels().back().Get();
}

Character* UserGameData::GetUseCharacter() const {
    // Also guards back() below, which must not be called on an empty vector.
    if (!_progress || _progress->Characters().empty()) return nullptr;
    for (const engine::Ref<Character>& character : _progress->Characters())
        if (character && character->IsUse()) return character.Get();
    return _progress->Characters().back().Get();
}

INK_REGISTER(UserGameData)

void UserGameData::Reflect(engine::FieldList<UserGameData>& f) {
    f.Add("_progress", &UserGameData::_progress);
}
