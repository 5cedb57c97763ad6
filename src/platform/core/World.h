#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/WorldSystem.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Assets;
class ProjectSettings;
class WorldSystem;
class AsyncOperation;

/// The running game: the clock, every live scene object, the frame loop and end-of-frame destruction.
///
/// One world is current at a time. Tests build one per test; the application builds one per run.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    /// Runs one frame of `realDeltaSeconds` real time. Order:
    /// 0 pending first-frame code; 1 input; 2 physics steps (components' physics-step code, the
    /// physics system, routines waiting for the step); 3 pending first-frame code, per-frame code;
    /// 4 routines waiting for the frame or for seconds; 5 after-frame code (machines check
    /// transitions); 6 animation and drawing; 7 destruction, then scene loads.
    void Frame(float realDeltaSeconds);
    /// Runs n frames of `dt` each (1/60 s unless given).
    void Step(int frames = 1, float dt = 1.0f / 60.0f);

    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    RoutineScheduler& Routines() { return _routines; }
    /// The shared assets by resource path (kept by the scene layer, see scene/Assets.cpp).
    Assets& GetAssets();
    const ProjectSettings& Settings() const { return *_settings; }

    /// Destroys `object` at the end of the frame (after `delay` seconds of game time, if given).
    void Destroy(Object* object, float delay = 0.0f);
    /// Destroys at once, running deactivation and destruction code. For the engine's own use.
    void DestroyImmediate(Object* object);

    /// Application life: forwarded to every active component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    /// Asks the main loop to end after this frame.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// Deactivates and destroys every object, as when the application closes (saves happen here).
    void Shutdown();

    void AddSystem(WorldSystem* system);
    void RemoveSystem(WorldSystem* system);
    /// The world's own instance of an engine service (physics, animation, drawing), made on first
    /// use, plugged into the frame and destroyed with the world after every object.
    template <class T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        _ownedSystems.push_back(OwnedSystem{SystemKey<T>(), std::move(owned)});
        AddSystem(&ref);
        return ref;
    }
    /// The service if it was made, else nullptr.
    template <class T>
    T* FindSystem() const {
        // Components look their service up on every activation. A final class can only be the
        // exact type it was made as, so its key settles it without a dynamic_cast per service.
        if constexpr (std::is_final_v<T>) {
            for (const auto& s : _ownedSystems)
                if (s.key == SystemKey<T>()) return static_cast<T*>(s.system.get());
        } else {
            for (const auto& s : _ownedSystems)
                if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        }
        return nullptr;
    }

    // Scenes (see SceneManager for the game-facing API).
    Scene* ActiveScene() const { return _activeScene; }
    /// The active scene, made (empty, unnamed) if nothing is loaded yet; new objects go here.
    Scene* EnsureActiveScene();
    Scene* PersistentScene();
    Scene* CreateScene(const std::string& name);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    void SetActiveScene(Scene* scene) { _activeScene = scene; }
    /// Queues a load that completes at the end of the frame (asynchronous ones over a few frames).
    /// The queue is the scene layer's SceneLoadQueue; this forwards to it.
    std::shared_ptr<AsyncOperation> QueueSceneLoad(const std::string& name, bool additive, bool async);
    /// Loads a scene now, outside the frame (start-up and tests). Returns false with `error` on bad data.
    /// Forwards to the scene layer's SceneLoadQueue.
    bool LoadSceneNow(const std::string& name, bool additive, std::string* error = nullptr);
    /// Whether a scene asked for is not live yet (queued, or built and waiting for its frame).
    bool SceneLoadsUnderway() const;
    /// Makes freshly built `roots` a live scene called `name`; a non-additive one first unloads
    /// every scene but the persistent one. For the scene loader.
    void InstallScene(const std::string& name, bool additive, std::vector<GameObject*>& roots);
    /// Records that a scene (or a level the game generates from one) was refused with `message`,
    /// already logged. Runs that nobody watches end on it with a failure status; a window shows it.
    void ReportRefusedScene(std::string message);
    /// Every refusal reported so far in this world, oldest first.
    const std::vector<std::string>& RefusedScenes() const { return _refusedScenes; }
    /// Moves a root object and its children into the scene that survives loads.
    void MakePersistent(GameObject& object);

    // Life-cycle internals used by GameObject and Component.
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component, bool objectDeactivating);

    size_t FrameListSize() const { return _hooks[0].size(); }

private:
    void RunFirstFrames();
    void RunHook(int hook);
    void PhysicsSteps();
    void EndOfFrame();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunDestroyedCode(GameObject& object);
    void UnloadScene(Scene& scene);
    void ActivateScene(Scene& scene, std::vector<GameObject*>& roots);
    void CompactHooks();
    template <class F>
    void ForEachActiveComponent(F&& f);
    /// Calls `f` once on every system in order, even when systems are added or removed by the calls:
    /// one added before the system being called waits for the next pass, one added after it is
    /// called in this one, and none is called twice.
    template <class F>
    void EachSystem(F&& f);

    Clock _clock;
    RoutineScheduler _routines;
    std::unique_ptr<ProjectSettings> _settings;
    // Made by the scene layer on first use; destroyed after every system, as assets outlive them.
    std::unique_ptr<Assets, void (*)(Assets*)> _assets{nullptr, nullptr};
    std::vector<WorldSystem*> _systems;
    // Bumped whenever _systems changes, so a pass over it notices and finds its place again.
    unsigned _systemsChanged = 0;
    struct OwnedSystem {
        const void* key;  // SystemKey of the class it was made as
        std::unique_ptr<WorldSystem> system;
    };
    template <class T>
    static const void* SystemKey() {
        static const char key = 0;
        return &key;
    }
    std::vector<OwnedSystem> _ownedSystems;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;

    std::vector<Component*> _hooks[3];  // frame, after frame, physics step
    bool _hooksDirty = false;
    std::vector<Ref<Component>> _firstFrameQueue;
    std::vector<Ref<Object>> _destroyQueue;
    struct Delayed {
        Ref<Object> object;
        double due;
    };
    std::vector<Delayed> _delayedDestroy;
    std::vector<std::string> _refusedScenes;
    bool _quitRequested = false;
    bool _shutDown = false;
    World* _previous = nullptr;
};

}  // namespace engine
