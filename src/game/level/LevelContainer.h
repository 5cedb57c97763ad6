#pragma once

#include "game/foundation/Singleton.h"
#include "game/level/GenerateEnvironment.h"
#include "game/level/LevelPrefab.h"
#include "platform/core/Ref.h"

/// Holds the root of the level the generator has loaded.
class LevelContainer : public Singleton<LevelContainer> {
    INK_OBJECT(LevelContainer, Singleton<LevelContainer>)

public:
    static void Reflect(engine::FieldList<LevelContainer>& f);

    /// None until the level is generated.
    LevelPrefab* Level() const { return _level.Get(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnGenerateLevel(LevelPrefab* level);

    engine::Ref<GenerateEnvironment> _generator;
    engine::Ref<LevelPrefab> _level;
};
