/*
 * Loads scenes either at once, through LoadNow, or when AfterDestruction next runs. Queue only
 * records the request and returns an operation to poll; AfterDestruction builds the objects and
 * hands them to World::InstallScene. A synchronous request takes one pass and an asynchronous one
 * two, its built roots waiting in the queue in between. Until they are installed those roots
 * belong to the queue, which deletes them if it ends first.
 */
#include "platform/scene/SceneLoadQueue.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

namespace {
bool BuildSceneFile(const std::string& name, std::vector<GameObject*>& roots, std::string& error) {
    const std::string path = Assets::ScenePath(name).string();
    if (path.empty()) {
        error = "'" + name + "' is not a scene name (letters, digits, '_', '-', no folders)";
        return false;
    }
    nlohmann::json doc;
    if (!SceneLoader::ReadJson(path, doc, error)) return false;
    return SceneLoader::BuildScene(doc, path, roots, error);
}
}  // namespace

SceneLoadQueue::~SceneLoadQueue() {
    DropPending();
}

void SceneLoadQueue::WorldEnding() {
    DropPending();
}

void SceneLoadQueue::DropPending() {
    for (auto& load : _loads)
        for (GameObject* root : load->roots) delete root;
    _loads.clear();
}

bool SceneLoadQueue::LoadNow(const std::string& name, bool additive, std::string* error) {
    std::vector<GameObject*> roots;
    std::string why;
    if (!BuildSceneFile(name, roots, why)) {
        Log::Error("scene '" + name + "' not loaded: " + why);
        World::Current().ReportRefusedScene("scene '" + name + "' not loaded: " + why);
        if (error) *error = why;
        return false;
    }
    World::Current().InstallScene(name, additive, roots);
    return true;
}

std::shared_ptr<AsyncOperation> SceneLoadQueue::Queue(const std::string& name, bool additive, bool async) {
    auto load = std::make_unique<Pending>();
    load->name = name;
    load->additive = additive;
    load->async = async;
    load->operation = std::make_shared<AsyncOperation>();
    // Copied before the move below, which leaves `load` null.
    auto op = load->operation;
    _loads.push_back(std::move(load));
    return op;
}

void SceneLoadQueue::AfterDestruction() {
    if (_loads.empty()) return;
    // Loads queued by the code they run wait for the next frame.
    std::vector<std::unique_ptr<Pending>> loads;
    // The swap also keeps the loop valid, since pushes to _loads during it can't reallocate the
    // vector being walked.
    loads.swap(_loads);
    for (auto& load : loads) {
        AsyncOperation& op = *load->operation;
        if (load->stage == 0) {
            std::string error;
            if (!BuildSceneFile(load->name, load->roots, error)) {
                Log::Error("scene '" + load->name + "' not loaded: " + error);
                World::Current().ReportRefusedScene("scene '" + load->name + "' not loaded: " + error);
                op._error = error;
                // A failure finishes the operation too, or a caller polling IsDone would wait for
                // ever. The other loads of the batch still run.
                op._done = true;
                op._progress = 1.0f;
                continue;
            }
            if (load->async) {
                // An asynchronous load shows its progress for a frame before the scene goes live.
                load->stage = 1;
                op._progress = 0.9f;
                // The next pass finds stage 1 and skips the build. A synchronous load queued after
                // this one therefore goes live before it.
                _loads.push_back(std::move(load));
                continue;
            }
        }
        World::Current().InstallScene(load->name, load->additive, load->roots);
        // Set after installing, so code run by InstallScene still sees the operation unfinished.
        op._progress = 1.0f;
        op._done = true;
    }
}

std::shared_ptr<AsyncOperation> World::QueueSceneLoad(const std::string& name, bool additive, bool async) {
    return GetSystem<SceneLoadQueue>().Queue(name, additive, async);
}

bool World::SceneLoadsUnderway() const {
    const SceneLoadQueue* queue = FindSystem<SceneLoadQueue>();
    // A world that has no queue has no loads underway.
    return queue && queue->Underway();
}

bool World::LoadSceneNow(const std::string& name, bool additive, std::string* error) {
    return GetSystem<SceneLoadQueue>().LoadNow(name, additive, error);
}

}  // namespace engine
