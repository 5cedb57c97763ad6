/*
 * Looks up the active scene's name at click time and requests its asynchronous load.
 */
#include "game/ui/ButtonReplay.h"

#include "platform/scene/SceneManager.h"

void ButtonReplay::OnClickButton() {
    engine::SceneManager::LoadSceneAsync(engine::SceneManager::ActiveSceneName(),
                                         engine::LoadSceneMode::Single);
}

INK_REGISTER(ButtonReplay)
