/*
 * Forwards game code's scene calls to the current World; both load calls end in QueueSceneLoad and
 * differ only in the async flag.
 */
#include "platform/scene/SceneManager.h"

#include <filesystem>

#include "platform/scene/Assets.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World::Current().QueueSceneLoad(name, mode == LoadSceneMode::Additive, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return World::Current().QueueSceneLoad(name, mode == LoadSceneMode::Additive, true);
}

std::string SceneManager::ActiveSceneName() {
    Scene* s = World::Current().ActiveScene();
    return s ? s->Name() : std::string();
}

Scene* SceneManager::ActiveScene() { return World::Current().ActiveScene(); }

// The error_code overload does not throw: a missing file, a directory of that name or a failed
// lookup gives false.
bool SceneManager::SceneExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Assets::ScenePath(name), ec);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) { World::Current().MakePersistent(object); }

}  // namespace engine
