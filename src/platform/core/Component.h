#pragma once

#include <cstdint>

#include "platform/core/Assert.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;
class PhysicsWorld;

/// Base of every behaviour living on a GameObject.
///
/// The engine calls the protected hooks at fixed moments of the frame (see World::Frame). A
/// component is active when it is enabled and its object is active in the hierarchy; activation and
/// deactivation code runs at once, inside the call that causes it.
class Component : public Object {
    INK_OBJECT(Component, Object)

public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const {
        INK_ASSERT(_gameObject, "a component is used before it was added to an object");
        return *_gameObject;
    }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    /// Enables or disables this component; activation or deactivation code runs inside this call.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _active; }

    /// Shortcuts to the owning object's lookups.
    template <class T>
    T* GetComponent() const;

    /// Starts a timed routine on this component; its first step runs before this returns. The routine
    /// stops when this component's object is deactivated or destroyed, not when the component alone
    /// is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    /// Once, when the object first becomes active in the hierarchy (whether or not this is enabled).
    virtual void OnCreated() {}
    /// Each time this component becomes active.
    virtual void OnActivated() {}
    /// Each time this component stops being active.
    virtual void OnDeactivated() {}
    /// Once, before the first per-frame or physics-step work, after the scene's creation code ran.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// Every frame after all per-frame work and routines (state machines check transitions here).
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    /// When the destruction takes effect (end of frame).
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// Called on a copy made by Instantiate after its reflected fields were copied from `source`,
    /// before creation code runs. Engine components copy internal state here.
    virtual void OnCopied(const Component& /*source*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class Cloner;
    friend class RoutineScheduler;
    friend class PhysicsWorld;  // delivers the trigger and collision hooks

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _active = false;
    bool _created = false;
    bool _firstFrameDone = false;
    bool _firstFrameQueued = false;
    uint16_t _routineCount = 0;
    // Positions in the world's per-hook lists (frame, after frame, physics step), or -1.
    int32_t _hookIndex[3] = {-1, -1, -1};
};

}  // namespace engine
