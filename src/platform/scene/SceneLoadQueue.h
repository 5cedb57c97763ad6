#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace engine {

class AsyncOperation;
class GameObject;

/// The world's scene loads: built from their files and made live at the end of the frame, right
/// after destruction took effect (asynchronous ones show their progress for a frame first).
/// World::QueueSceneLoad and World::LoadSceneNow come here.
class SceneLoadQueue final : public WorldSystem {
public:
    SceneLoadQueue() = default;
    ~SceneLoadQueue() override;
    SceneLoadQueue(const SceneLoadQueue&) = delete;
    SceneLoadQueue& operator=(const SceneLoadQueue&) = delete;

    std::shared_ptr<AsyncOperation> Queue(const std::string& name, bool additive, bool async);
    /// Builds and installs the scene at once; false with `error` on bad data, nothing changed.
    bool LoadNow(const std::string& name, bool additive, std::string* error);

    bool Underway() const { return !_loads.empty(); }

    void AfterDestruction() override;
    void WorldEnding() override;

private:
    struct Pending {
        std::string name;
        bool additive = false;
        bool async = false;
        int stage = 0;  // 0 queued, 1 built and waiting for activation (async only)
        std::shared_ptr<AsyncOperation> operation;
        std::vector<GameObject*> roots;
    };
    void DropPending();

    std::vector<std::unique_ptr<Pending>> _loads;
};

}  // namespace engine
