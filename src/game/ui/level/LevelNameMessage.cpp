/*
 * Writes the current level's name to a caption once, on creation, with underscores turned to
 * spaces and letters to capitals.
 */
#include "game/ui/level/LevelNameMessage.h"

#include <algorithm>
#include <cctype>
#include <string>

void LevelNameMessage::OnCreated() {
    const Level* level = _gameData->GetLastLevel();
    if (!level) return;  // a progress without levels keeps the caption as authored
    // A copy, so the edits below leave the level's own name alone.
    std::string name = level->Name();
    std::replace(name.begin(), name.end(), '_', ' ');
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    _caption->SetText(std::move(name));
}

INK_REGISTER(LevelNameMessage)

void LevelNameMessage::Reflect(engine::FieldList<LevelNameMessage>& f) {
    f.Add("_gameData", &LevelNameMessage::_gameData, engine::Required)
        .Add("_caption", &LevelNameMessage::_caption, engine::Required);
}
