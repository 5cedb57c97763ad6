#pragma once

#include <functional>
#include <string>

#include "game/humanoids/CharacterPrefab.h"
#include "game/level/LevelPrefab.h"
#include "game/level/UserGameData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Environment::Scene {

/// Builds the current level on its first frame: loads the level's scene next to the main scene,
/// spawns the hero in use at the level's spawn point, and announces the level, the hero and the end.
class GenerateEnvironment : public engine::Component {
    INK_OBJECT(GenerateEnvironment, engine::Component)

public:
    static constexpr float CharacterDefaultHealth = 1.0f;

    static void Reflect(engine::FieldList<GenerateEnvironment>& f);

    /// The loaded level's root, before any hero exists.
    engine::Event<void(LevelPrefab*)> GenerateLevel;
    /// The spawned hero, with its ink and health already set.
    engine::Event<void(CharacterPrefab*)> GenerateCharacter;
    engine::Event<void()> EndGenerate;

protected:
    void OnFirstFrame() override;

private:
    void Generate();
    void GeneratorLevel();
    void GeneratorCharacter(LevelPrefab& level, const std::function<void()>& done);
    /// Loads `scene` next to the loaded ones; `done` gets the load's error, empty when it went live.
    static engine::Routine LoadLevelAsinc(std::string scene, std::function<void(const std::string&)> done);

    engine::Ref<UserGameData> _userGameData;
};

}  // namespace Environment::Scene

using Environment::Scene::GenerateEnvironment;
