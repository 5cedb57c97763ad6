#pragma once

#include "game/level/Character.h"
#include "game/level/Level.h"
#include "game/level/UserProgress.h"
#include "platform/core/Ref.h"
#include "platform/scene/Asset.h"

/// Answers which level is current and which hero is in use, a shared data asset ("User/UserGameData").
/// Both answers are worked out from the progress on every read, so they follow every change at once.
class UserGameData : public engine::Asset {
    INK_OBJECT(UserGameData, engine::Asset)

public:
    static void Reflect(engine::FieldList<UserGameData>& f);

    /// The first level not yet passed; the last level when all are passed. nullptr only for a
    /// progress without levels.
    Level* GetLastLevel() const;
    /// The first hero in use; the last hero when none is. nullptr only for a progress without heroes.
    Character* GetUseCharacter() const;

private:
    engine::Ref<UserProgress> _progress;
};
