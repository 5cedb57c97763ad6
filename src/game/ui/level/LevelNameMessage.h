#pragma once

#include "game/level/UserGameData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// Shows the current level's name the way the player reads it: "Level_3" becomes "LEVEL 3".
class LevelNameMessage : public engine::Component {
    INK_OBJECT(LevelNameMessage, engine::Component)

public:
    static void Reflect(engine::FieldList<LevelNameMessage>& f);

protected:
    void OnCreated() override;

private:
    engine::Ref<UserGameData> _gameData;
    engine::Ref<engine::Text> _caption;
};
