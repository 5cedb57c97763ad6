#include "platform/core/Scene.h"

#include <atomic>

#include <algorithm>

namespace engine {

std::uint64_t Scene::NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Scene::AddRoot(GameObject* object) {
    _roots.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    // Roots leave mostly from the front (an unload) or the back (the newest destroyed first).
    if (!_roots.empty() && _roots.back() == object) return _roots.pop_back();
    if (const auto it = std::find(_roots.begin(), _roots.end(), object); it != _roots.end()) _roots.erase(it);
}

}  // namespace engine
