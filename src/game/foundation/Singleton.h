#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloner.h"

/// Base of components of which the game keeps one live instance, reachable from anywhere through
/// Instance(). `T` is the concrete component class.
///
/// The newest instance wins: each one, when created, destroys the scene object of the instance
/// registered before it, so a reloaded scene replaces the previous scene's containers. Nothing clears
/// the registration when the instance goes away; Instance() simply reads none from then on.
template <class T>
class Singleton : public engine::Component {
    INK_TEMPLATE_OBJECT(Singleton<T>, engine::Component)

public:
    /// The registered instance, or nullptr before the first one is created and once it is destroyed.
    static T* Instance() { return _instance.Get(); }

    /// Registration of a new instance, kept apart from the component so every subclass registers
    /// the same way.
    class SingletonCreator {
    public:
        SingletonCreator() = delete;

        /// Destroys the scene object of the instance held in `instance`, if it is still there, and
        /// puts the T of `obj` in its place (none if `obj` carries no T).
        static void Create(engine::GameObject& obj, engine::Ref<T>& instance) {
            if (T* previous = instance.Get()) engine::Destroy(&previous->GetGameObject());
            instance = HandleComponent(obj);
        }

    private:
        static T* HandleComponent(const engine::GameObject& obj) { return obj.GetComponent<T>(); }
    };

protected:
    Singleton() = default;

    /// Subclasses that extend their creation code call this first, so the instance is registered
    /// before anything of theirs runs.
    void OnCreated() override { SingletonCreator::Create(GetGameObject(), _instance); }

private:
    static inline engine::Ref<T> _instance;
};
