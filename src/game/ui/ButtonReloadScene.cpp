/*
 * Passes the active scene's own name back to the scene manager, so no level name is stored here.
 */
#include "game/ui/ButtonReloadScene.h"

#include "platform/scene/SceneManager.h"

void ButtonReloadScene::OnClickButton() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName(), engine::LoadSceneMode::Single);
}

INK_REGISTER(ButtonReloadScene)
