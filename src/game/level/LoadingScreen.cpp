/*
 * Starts the background load on creation and keeps its operation, which Progress and IsDone then
 * query.
 */
#include "game/level/LoadingScreen.h"

#include "platform/scene/SceneManager.h"

void LoadingScreen::OnCreated() {
    _operation = engine::SceneManager::LoadSceneAsync(_targetScene, engine::LoadSceneMode::Single);
}

INK_REGISTER(LoadingScreen)

void LoadingScreen::Reflect(engine::FieldList<LoadingScreen>& f) {
    f.Add("_targetScene", &LoadingScreen::_targetScene);
}
