#include "game/level/SaveDataHeroes.h"

#include <string>

#include "game/level/DataCharacter.h"

bool SaveDataHeroes::Save() const {
    std::string text;
    for (size_t i = 0; i < _characters.size(); ++i) {
        if (i > 0) text += '\n';
        // A missing entry still gets its line, so every later hero keeps its position in the file.
        const Character* character = _characters[i].Get();
        text += DataCharacter{character ? character->Name() : std::string(), character && character->IsUse()}
                    .ToJson();
    }
    return Write(text);
}
