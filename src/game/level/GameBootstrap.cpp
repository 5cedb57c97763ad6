#include "game/level/GameBootstrap.h"

#include "game/foundation/Game.h"
#include "game/level/ProgressDataSystem.h"
#include "game/level/SettingsDataSystem.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"

void GameBootstrap::OnCreated() {
    if (GameBootstrap* previous = _bootstrap.Get(); previous && previous != this) {
        // This one loads the files as soon as it is active, while the older one saves only when its
        // destruction takes effect at the end of the frame. Saving now first keeps whatever the older
        // one's run changed since its last save from being overwritten by that older file.
        SaveData();
        engine::Destroy(&previous->GetGameObject());
    }
    _bootstrap = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void GameBootstrap::OnActivated() {
    Game::SetState(Game::GameState::Play);
    LoadData();
}

void GameBootstrap::OnDeactivated() {
    SaveData();
}

void GameBootstrap::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void GameBootstrap::LoadData() {
    ProgressDataSystem::LoadData();
    SettingsDataSystem::LoadData();
}

void GameBootstrap::SaveData() {
    ProgressDataSystem::SaveData();
    SettingsDataSystem::SaveData();
}

INK_REGISTER(GameBootstrap)
