/*
 * Runs one world: its clock, scenes, component hooks, routines and systems, and the destruction of
 * its objects. Frame advances the clock, then runs first-frame code, physics steps, frame hooks,
 * routines and late hooks in a fixed order; queued destruction and the closing of gaps in the hook
 * lists wait for its end. Game code can change these lists while they are walked, so the passes go
 * by index or through Ref, and leaving a hook list sets an entry to null instead of erasing it.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/FileSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"
#include "platform/core/WorldSystem.h"

namespace engine {

namespace {
World* g_current = nullptr;
constexpr int kMaxPhysicsStepsPerFrame = 64;
}  // namespace

World::World() {
    // Worlds nest: the newest is current and its destructor puts the previous one back, so they
    // must end in reverse order of creation.
    _previous = g_current;
    g_current = this;
    _settings = std::make_unique<ProjectSettings>();
    std::string error;
    // A failed load is only logged; the clock then takes whatever values the settings object
    // holds.
    if (!_settings->Load(FileSystem::AssetsRoot() / "ProjectSettings.json", error)) Log::Error(error);
    _clock.fixedDeltaTime = _settings->FixedDeltaTime();
    _clock.maximumDeltaTime = _settings->MaximumDeltaTime();
}

World::~World() {
    // Objects go first, while systems, assets and the current-world pointer are still there for
    // their OnDeactivated and OnDestroyed code.
    Shutdown();
    for (WorldSystem* system : _systems) system->WorldEnding();
    _routines.Clear();
    _systems.clear();
    _ownedSystems.clear();
    _assets.reset();
    g_current = _previous;
}

World& World::Current() {
    INK_ASSERT(g_current, "no world is running");
    return *g_current;
}

bool World::HasCurrent() {
    return g_current != nullptr;
}

void World::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Frame(dt);
}

void World::Frame(float realDeltaSeconds) {
    Clock& c = _clock;
    // Negative time counts as 0 and a long stall is cut: with a maximum of 1/3, a 2 second hitch
    // advances the world by a third of a second.
    c.unscaledDeltaTime = std::min(std::max(realDeltaSeconds, 0.0f), c.maximumDeltaTime);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.time += c.deltaTime;
    c.unscaledTime += c.unscaledDeltaTime;
    ++c.frameCount;

    RunFirstFrames();
    EachSystem([&](WorldSystem& system) { system.Input(); });
    PhysicsSteps();
    // A second pass for components that input or physics code has just activated, so their OnFrame
    // can already run in this frame.
    RunFirstFrames();
    RunHook(0);
    // Routines resume between the two hooks, so OnAfterFrame sees what they changed.
    _routines.Resume(RoutineWait::NextFrame, c.time);
    RunHook(1);
    EachSystem([&](WorldSystem& system) { system.LateFrame(c.deltaTime); });
    EndOfFrame();
    EachSystem([&](WorldSystem& system) { system.EndFrame(); });
}

void World::RunFirstFrames() {
    // Index loop: first-frame code may create components that join this same pass.
    for (size_t i = 0; i < _firstFrameQueue.size(); ++i) {
        Component* comp = _firstFrameQueue[i].Get();
        if (!comp) continue;
        // Cleared before the active check, so a component that is inactive now is queued again by
        // its next activation.
        comp->_firstFrameQueued = false;
        if (!comp->_active || comp->_firstFrameDone) continue;
        // Set before the call, so a component that switches itself off and on inside OnFirstFrame
        // isn't queued a second time.
        comp->_firstFrameDone = true;
        comp->OnFirstFrame();
    }
    _firstFrameQueue.clear();
}

// The hook number is the bit position in HookFlags: 0 for OnFrame, 1 for OnAfterFrame, 2 for
// OnPhysicsStep.
void World::RunHook(int hook) {
    auto& list = _hooks[hook];
    // Components activated during this pass are appended and wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* comp = list[i];
        // Null entries are components deactivated since the last compaction, possibly earlier in
        // this same pass.
        if (!comp || !comp->_firstFrameDone) continue;
        switch (hook) {
        case 0:
            comp->OnFrame();
            break;
        case 1:
            comp->OnAfterFrame();
            break;
        default:
            comp->OnPhysicsStep();
            break;
        }
    }
}

void World::PhysicsSteps() {
    Clock& c = _clock;
    // With a step of 0.02 and 0.05 of game time, two steps run and 0.01 stays for the next frame.
    // The 1e-7 tolerance in the loop lets a sum that rounding left just short still count as a
    // full step.
    c.accumulator += c.deltaTime;
    int steps = 0;
    // The fixed step is read afresh each time round: physics-step code may change it (slow motion).
    while (c.fixedDeltaTime > 0.0f && c.accumulator + 1e-7 >= c.fixedDeltaTime) {
        // At most 64 steps run, which at 0.02 covers 1.28 seconds of game time; the 65th drops the
        // remainder.
        if (++steps > kMaxPhysicsStepsPerFrame) {
            c.accumulator = 0.0;  // drop what cannot be caught up rather than stall the frame
            break;
        }
        // Copied so that hook code changing the step length affects the next step, not the systems
        // in this one.
        const float dt = c.fixedDeltaTime;
        c.accumulator -= dt;
        c.fixedTime += dt;
        c.inFixedStep = true;
        RunHook(2);
        EachSystem([&](WorldSystem& system) { system.PhysicsStep(dt); });
        _routines.Resume(RoutineWait::NextFixedStep, c.time);
        c.inFixedStep = false;
    }
    // While a zero step length switches physics off, time must not pile up, or a burst of steps
    // would follow when it is switched on again.
    if (c.fixedDeltaTime <= 0.0f) c.accumulator = 0.0;
}

void World::ActivateComponent(Component& comp) {
    comp._active = true;
    const uint32_t hooks = comp.GetType().hooks;
    for (int h = 0; h < 3; ++h) {
        if (!(hooks & (1u << h))) continue;
        // The stored index lets DeactivateComponent clear the entry without a search.
        comp._hookIndex[h] = static_cast<int32_t>(_hooks[h].size());
        _hooks[h].push_back(&comp);
    }
    if (!comp._firstFrameDone && !comp._firstFrameQueued) {
        comp._firstFrameQueued = true;
        _firstFrameQueue.emplace_back(&comp);
    }
    // Called last, so code that deactivates the component from here finds its hook entries and
    // indices in place.
    comp.OnActivated();
}

void World::DeactivateComponent(Component& comp, bool objectDeactivating) {
    comp._active = false;
    for (int h = 0; h < 3; ++h) {
        if (comp._hookIndex[h] < 0) continue;
        // Set to null, not erased, because RunHook may be walking this list by index. CompactHooks
        // closes the gap later.
        _hooks[h][comp._hookIndex[h]] = nullptr;
        comp._hookIndex[h] = -1;
        _hooksDirty = true;
    }
    // Switching off just the component leaves its routines running; deactivating its object stops
    // them.
    if (objectDeactivating) comp.StopAllRoutines();
    comp.OnDeactivated();
}

// Closes gaps without changing the order and rewrites the stored indices: in [A, null, B], B moves
// from 2 to 1. An index left at its old value would make DeactivateComponent clear the wrong
// entry.
void World::CompactHooks() {
    for (auto& list : _hooks) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Component* comp = list[i];
            if (!comp) continue;
            const int h = static_cast<int>(&list - _hooks);
            comp->_hookIndex[h] = static_cast<int32_t>(out);
            list[out++] = comp;
        }
        list.resize(out);
    }
    _hooksDirty = false;
}

void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        // The object isn't marked as pending, and the Ref lets it go earlier by another route. The
        // due time is game time, so a time scale of 0 holds it back.
        _delayedDestroy.push_back(Delayed{Ref<Object>(object), _clock.time + delay});
        return;
    }
    if (object->_destroyPending) return;
    object->_destroyPending = true;
    _destroyQueue.emplace_back(object);
}

// Takes effect inside the call, unlike Destroy. Anything that is neither a GameObject nor a
// Component is left alone.
void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyNow(*go);
    else if (auto* comp = dynamic_cast<Component*>(object))
        DestroyComponentNow(*comp);
}

// Runs a parent's components before its children's. Nothing is freed here, so OnDestroyed can
// still reach the rest of the tree.
void World::RunDestroyedCode(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component* comp = object._components[i].get();
        comp->StopAllRoutines();
        if (comp->_created) {
            // Cleared before the call, so OnDestroyed can't run twice if destruction is asked for
            // again from inside it.
            comp->_created = false;
            comp->OnDestroyed();
        }
    }
    for (size_t i = 0; i < object._transform->_children.size(); ++i)
        RunDestroyedCode(object._transform->_children[i]->GetGameObject());
}

void World::DestroyNow(GameObject& object) {
    // Tells, after each stretch of game code below, whether that code has already destroyed the
    // object.
    Ref<GameObject> self(&object);
    object._destroyPending = true;
    if (object._registered) {
        // Cleared first, so a SetParent call from OnDeactivated code doesn't activate the object
        // again.
        object._registered = false;
        object.RefreshActive(false);
    }
    if (!self) return;
    RunDestroyedCode(object);
    if (!self) return;
    Transform& t = object.GetTransform();
    if (t._parent) {
        std::erase(t._parent->_children, &t);
        t._parent = nullptr;
    } else if (object._scene) {
        object._scene->RemoveRoot(&object);
    }
    delete &object;
}

void World::DestroyComponentNow(Component& comp) {
    if (&comp == &comp.GetGameObject().GetTransform()) {
        Log::Error("a transform can't be destroyed on its own; destroy its object instead");
        return;
    }
    if (comp._active) DeactivateComponent(comp, false);
    comp.StopAllRoutines();
    if (comp._created) {
        comp._created = false;
        comp.OnDestroyed();
    }
    auto& list = comp.GetGameObject()._components;
    // Looked up only now, because the callbacks above may have changed the component list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &comp; });
    if (it != list.end()) list.erase(it);
}

void World::EndOfFrame() {
    if (!_delayedDestroy.empty()) {
        for (size_t i = 0; i < _delayedDestroy.size();) {
            if (!_delayedDestroy[i].object) {
                _delayedDestroy.erase(_delayedDestroy.begin() + static_cast<ptrdiff_t>(i));
            } else if (_delayedDestroy[i].due <= _clock.time + 1e-9) {
                // This only queues the object; the loop below destroys it in the same frame.
                Destroy(_delayedDestroy[i].object.Get());
                _delayedDestroy.erase(_delayedDestroy.begin() + static_cast<ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Destruction code may ask for more destruction; it takes effect in this same pass.
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* o = _destroyQueue[i].Get();
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyNow(*go);
        else if (auto* comp = dynamic_cast<Component*>(o))
            DestroyComponentNow(*comp);
        else
            Log::Warning(o->ToString() + " is an asset and lives for the whole run; not destroyed");
    }
    _destroyQueue.clear();
    EachSystem([&](WorldSystem& system) { system.AfterDestruction(); });
    // Left until the frame's hook passes are over, since compaction moves entries they reach by
    // index.
    if (_hooksDirty) CompactHooks();
}

void World::SetApplicationPaused(bool paused) {
    ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SetApplicationFocus(bool focused) {
    ForEachActiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

template <class F>
void World::ForEachActiveComponent(F&& f) {
    // Collected first and checked again before each call, because a callback may destroy or
    // deactivate components still to come.
    std::vector<Ref<Component>> all;
    std::vector<GameObject*> stack;
    for (auto& scene : _scenes) {
        // Pushed in reverse, so the stack yields roots in load order and each object before its
        // children.
        for (auto it = scene->_roots.rbegin(); it != scene->_roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            for (auto& c : go->_components)
                if (c->_active) all.emplace_back(c.get());
            auto& children = go->GetTransform()._children;
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(&(*it)->GetGameObject());
        }
    }
    for (auto& r : all)
        if (Component* c = r.Get(); c && c->_active) f(*c);
}

void World::Shutdown() {
    if (_shutDown) return;
    // Set before any callback, so a repeated call, such as the destructor's after an explicit
    // Shutdown, does nothing.
    _shutDown = true;
    // Everything is deactivated first (saves happen here), then destroyed.
    for (auto& scene : _scenes) {
        scene->_unloading = true;
        std::vector<GameObject*> roots(scene->_roots.begin(), scene->_roots.end());
        for (GameObject* root : roots) {
            // With this cleared, DestroyNow below skips its own deactivation.
            root->_registered = false;
            root->RefreshActive(false);
        }
    }
    for (auto& scene : _scenes) {
        std::vector<Ref<GameObject>> roots(scene->_roots.begin(), scene->_roots.end());
        for (auto& root : roots)
            if (root) DestroyNow(*root.Get());
    }
    _scenes.clear();
    _activeScene = nullptr;
    _persistentScene = nullptr;
    for (auto& list : _hooks) list.clear();
    _firstFrameQueue.clear();
    _destroyQueue.clear();
    _delayedDestroy.clear();
    _routines.Clear();
}

void World::AddSystem(WorldSystem* system) {
    // The upper bound puts a system after those of equal order, so ties run in the order they were
    // added.
    auto at =
        std::upper_bound(_systems.begin(), _systems.end(), system,
                         [](const WorldSystem* a, const WorldSystem* b) { return a->Order() < b->Order(); });
    _systems.insert(at, system);
    ++_systemsChanged;
}

void World::RemoveSystem(WorldSystem* system) {
    std::erase(_systems, system);
    ++_systemsChanged;
}

template <class F>
void World::EachSystem(F&& f) {
    for (size_t i = 0; i < _systems.size(); ++i) {
        WorldSystem* system = _systems[i];
        const unsigned changed = _systemsChanged;
        f(*system);
        if (changed == _systemsChanged) continue;
        // The list changed under the call: carry on right after the system just called, or, if it
        // left, with the one that took its place.
        const auto at = std::find(_systems.begin(), _systems.end(), system);
        // In [A, B, C], if B removes itself at i = 1, C moves to 1; i becomes 0 and the loop's ++
        // reaches C. If a system is instead inserted before B, i follows B to 2, so B isn't called
        // twice.
        if (at != _systems.end())
            i = static_cast<size_t>(at - _systems.begin());
        else
            i = std::min(i, _systems.size()) - 1;  // wraps to the loop's ++ when i is 0
    }
}

Scene* World::CreateScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene* s = _scenes.back().get();
    s->_loaded = true;
    if (!_activeScene) _activeScene = s;
    return s;
}

Scene* World::EnsureActiveScene() {
    return _activeScene ? _activeScene : CreateScene("");
}

Scene* World::PersistentScene() {
    // Made on first need and kept in _scenes, so Shutdown covers it, while InstallScene spares it
    // when replacing scenes.
    if (!_persistentScene) {
        _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
        _persistentScene = _scenes.back().get();
        _persistentScene->_loaded = true;
    }
    return _persistentScene;
}

void World::MakePersistent(GameObject& object) {
    // The whole tree moves with its root, since a scene lists only roots.
    GameObject& root = object.GetTransform().Root()->GetGameObject();
    if (!root._scene || root._scene == _persistentScene) return;
    Scene* persistent = PersistentScene();
    root._scene->RemoveRoot(&root);
    root.SetSceneRecursive(persistent);
    persistent->AddRoot(&root);
}

void World::UnloadScene(Scene& scene) {
    scene._unloading = true;
    // A copy, because DestroyNow takes roots off the scene's list, and as Refs, because destroying
    // one root may destroy another.
    std::vector<Ref<GameObject>> roots(scene._roots.begin(), scene._roots.end());
    for (auto& root : roots)
        if (root) DestroyNow(*root.Get());
    if (_activeScene == &scene) _activeScene = nullptr;
    // Frees the scene, so the caller's reference is dead afterwards.
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
}

void World::ActivateScene(Scene& scene, std::vector<GameObject*>& roots) {
    // All roots join the scene before the first is activated, so activation code finds the full
    // list.
    for (GameObject* root : roots) {
        root->SetSceneRecursive(&scene);
        scene.AddRoot(root);
    }
    std::vector<Ref<GameObject>> live(roots.begin(), roots.end());
    roots.clear();
    for (auto& root : live)
        if (root) root->RefreshActive(true);
}

void World::InstallScene(const std::string& name, bool additive, std::vector<GameObject*>& roots) {
    if (!additive) {
        // Gathered first, because UnloadScene erases from _scenes.
        std::vector<Scene*> old;
        for (auto& s : _scenes)
            if (s.get() != _persistentScene) old.push_back(s.get());
        for (Scene* s : old) UnloadScene(*s);
    }
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = _scenes.back().get();
    // Chosen before activation, so code that runs then already sees the right active scene. An
    // additive load keeps the existing one.
    if (!additive || !_activeScene) _activeScene = scene;
    scene->_loaded = true;
    ActivateScene(*scene, roots);
}

void World::ReportRefusedScene(std::string message) {
    _refusedScenes.push_back(std::move(message));
}

}  // namespace engine
