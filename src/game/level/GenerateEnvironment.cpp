#include "game/level/GenerateEnvironment.h"

#include "platform/core/Transform.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"

namespace Environment::Scene {

void GenerateEnvironment::OnFirstFrame() {
    Generate();
}

void GenerateEnvironment::Generate() {
    GeneratorLevel();
}

void GenerateEnvironment::GeneratorLevel() {
    const std::string& scene = _userGameData->GetLastLevel()->LevelPrefab()->GetGameObject().Name();
    StartRoutine(LoadLevelAsinc(scene, [this] {
        // A scene without a LevelPrefab leaves the level ungenerated.
        LevelPrefab* level = engine::SceneManager::FindFirstObjectByType<LevelPrefab>();
        if (!level) return;
        GenerateLevel.Raise(level);
        GeneratorCharacter(*level, [this] { EndGenerate.Raise(); });
    }));
}

void GenerateEnvironment::GeneratorCharacter(LevelPrefab& level, const std::function<void()>& done) {
    SpawnPoint* spawn = level.Points()->CharacterSpawnPoint();
    const CharacterPrefab& prefab = *_userGameData->GetUseCharacter()->CharacterPrefab();
    CharacterPrefab* hero =
        engine::Instantiate(prefab, spawn->WorldPosition(), spawn->WorldRotation(), &GetTransform());
    hero->Body()->InkContainer()->SetInk(_userGameData->GetLastLevel()->Ink());
    hero->Body()->HealthContainer()->SetHealth(CharacterDefaultHealth);
    GenerateCharacter.Raise(hero);
    done();
}

engine::Routine GenerateEnvironment::LoadLevelAsinc(std::string scene, std::function<void()> done) {
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    while (!operation->IsDone()) co_await engine::NextFrame{};
    done();
}

}  // namespace Environment::Scene

INK_REGISTER(Environment::Scene::GenerateEnvironment)
