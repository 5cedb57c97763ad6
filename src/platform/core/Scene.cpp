#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

void Scene::AddRoot(GameObject* object) {
    _roots.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(_roots, object);
}

}  // namespace engine
