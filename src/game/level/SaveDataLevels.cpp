#include "game/level/SaveDataLevels.h"

#include <string>

#include "game/level/DataLevel.h"

bool SaveDataLevels::Save() const {
    std::string text;
    for (size_t i = 0; i < _levels.size(); ++i) {
        if (i > 0) text += '\n';
        // A missing entry still gets its line, so every later level keeps its position in the file.
        const Level* level = _levels[i].Get();
        text += DataLevel{level ? level->Name() : std::string(), level && level->Passed()}.ToJson();
    }
    return Write(text);
}
