/*
 * Builds the current level in two stages. It first walks the assets from progress to level to root
 * template, and the template's object name picks the scene that a routine loads over several
 * frames. Once that load ends without an error, the live LevelPrefab is announced, the hero is
 * spawned and announced, and the end event follows. A missing piece goes to Refuse and a failed
 * load simply ends the chain; either way the later events are not raised.
 */
#include "game/level/GenerateEnvironment.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"

namespace Environment::Scene {

namespace {

// A level that can't be built is said once and reported as refused, so a run nobody watches ends
// as a failure and a player is left at the menu with the message.
void Refuse(const std::string& message) {
    engine::Log::Error(message);
    engine::World::Current().ReportRefusedScene(message);
}

}  // namespace

void GenerateEnvironment::OnFirstFrame() {
    Generate();
}

void GenerateEnvironment::Generate() {
    GeneratorLevel();
}

void GenerateEnvironment::GeneratorLevel() {
    const std::string where = "'" + GetGameObject().Name() + "' (GenerateEnvironment)";
    const UserGameData* data = _userGameData.Get();
    if (!data) return Refuse(where + ": _userGameData names no asset, so there is no level to build");
    const ::Level* last = data->GetLastLevel();
    if (!last) return Refuse(where + ": the player's progress lists no level to build");
    const LevelPrefab* prefab = last->LevelPrefab();
    if (!prefab)
        return Refuse("level '" + last->Path() + "': _levelPrefab names no prefab, so it can't be built");
    // The template is read here for its object's name and is not spawned: an object named
    // "Level_3" makes the scene "Level_3" load.
    const std::string& scene = prefab->GetGameObject().Name();
    // The callback runs frames after this method has returned, so it captures its own copy of the
    // scene name instead of a reference into the template.
    StartRoutine(LoadLevelAsinc(scene, [this, scene](const std::string& error) {
        // The world has said why a refused scene was not loaded.
        if (!error.empty()) return;
        LevelPrefab* level = engine::SceneManager::FindFirstObjectByType<LevelPrefab>();
        if (!level) return Refuse("scene '" + scene + "' holds no LevelPrefab, so the level can't be built");
        // Raised ahead of the spawn so that LevelContainer, which listens here, can hold the level
        // by the time a hero is announced.
        GenerateLevel.Raise(level);
        GeneratorCharacter(*level, [this] { EndGenerate.Raise(); });
    }));
}

// Calls `done` only after the hero has been spawned and announced; each refusal returns before
// that, which keeps EndGenerate from being raised for a half-built level.
void GenerateEnvironment::GeneratorCharacter(LevelPrefab& level, const std::function<void()>& done) {
    const std::string name = "level '" + level.GetGameObject().Name() + "'";
    SpawnPoint* spawn = level.Points() ? level.Points()->CharacterSpawnPoint() : nullptr;
    if (!spawn) return Refuse(name + ": its LevelPrefab has no character spawn point");
    const Character* character = _userGameData->GetUseCharacter();
    if (!character) return Refuse(name + ": the player's progress lists no hero to play");
    const CharacterPrefab* prefab = character->CharacterPrefab();
    if (!prefab) return Refuse("hero '" + character->Path() + "': _characterPrefab names no prefab");
    CharacterPrefab* hero =
        engine::Instantiate(*prefab, spawn->WorldPosition(), spawn->WorldRotation(), &GetTransform());
    // Ink comes from the current level's asset, health is the fixed CharacterDefaultHealth. A hero
    // without a body or one of the containers skips that step and is still announced.
    if (::Body* body = hero->Body()) {
        if (::InkContainer* ink = body->InkContainer()) ink->SetInk(_userGameData->GetLastLevel()->Ink());
        if (::HealthContainer* health = body->HealthContainer()) health->SetHealth(CharacterDefaultHealth);
    }
    GenerateCharacter.Raise(hero);
    done();
}

// Both parameters are taken by value because the routine is suspended between frames, when the
// caller's own objects may already be gone.
engine::Routine GenerateEnvironment::LoadLevelAsinc(std::string scene,
                                                    std::function<void(const std::string&)> done) {
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    while (!operation->IsDone()) co_await engine::NextFrame{};
    done(operation->Error());
}

}  // namespace Environment::Scene

INK_REGISTER(Environment::Scene::GenerateEnvironment)

void Environment::Scene::GenerateEnvironment::Reflect(engine::FieldList<GenerateEnvironment>& f) {
    f.Add("_userGameData", &GenerateEnvironment::_userGameData);
}
