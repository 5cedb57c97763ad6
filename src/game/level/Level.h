#pragma once

#include "game/level/LevelPrefab.h"
#include "platform/core/Ref.h"
#include "platform/scene/Asset.h"

/// One level of the game, a shared data asset. Its asset name ("Level_3") names it to the player and
/// to analytics.
class Level : public engine::Asset {
    INK_OBJECT(Level, engine::Asset)

public:
    static void Reflect(engine::FieldList<Level>& f);

    /// The level has been won.
    bool Passed() const { return _passed; }
    void SetPassed(bool passed) { _passed = passed; }
    /// The level's root template; its object's name is also the name of the level's scene.
    ::LevelPrefab* LevelPrefab() const { return _levelPrefab.Get(); }
    /// The ink the hero starts the level with, which is also the full mark of the ink gauge.
    float Ink() const { return _ink; }

private:
    bool _passed = false;
    engine::Ref<::LevelPrefab> _levelPrefab;
    float _ink = 0.0f;
};
