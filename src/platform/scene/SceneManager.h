#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/scene/AsyncOperation.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// Scene loading and lookup for game code.
class SceneManager {
public:
    /// Loads at the end of this frame. Single replaces every loaded scene except persistent objects.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; poll IsDone() once per frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::string ActiveSceneName();
    static Scene* ActiveScene();
    /// Whether a scene file of this name exists.
    static bool SceneExists(const std::string& name);
    /// Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    /// The first active component of class T among the loaded scenes, or nullptr.
    template <class T>
    static T* FindFirstObjectByType() {
        for (const auto& scene : World::Current().Scenes()) {
            if (!scene->IsLoaded()) continue;
            for (GameObject* root : scene->Roots())
                if (T* t = root->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    static void FindObjectsByType(std::vector<T*>& out) {
        for (const auto& scene : World::Current().Scenes()) {
            if (!scene->IsLoaded()) continue;
            for (GameObject* root : scene->Roots()) root->GetComponentsInChildren<T>(out);
        }
    }
};

}  // namespace engine
