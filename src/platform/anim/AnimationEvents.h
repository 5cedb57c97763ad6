#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace engine {

class GameObject;

/// Which component methods answer which clip events.
///
/// A component class registers a handler per event name, once, at start-up (a static initialiser in
/// its source file does):
///     static const bool registered = engine::AnimationEvents::Register<NPCAttack>("StartAttack",
///                                                                               &NPCAttack::StartAttack);
/// A handler takes no argument or one float, int or string (the event's argument of that kind).
/// When an animator crosses an event it calls, on every component of its own object whose class
/// (or a base class) registered that name, the handler of the most derived such class; enabled or
/// not, as long as the animator itself is active. Events nobody answers are ignored.
class AnimationEvents {
public:
    using Handler = std::function<void(Component& receiver, const AnimationClip::Event& event)>;

    template <class T>
    static bool Register(std::string eventName, void (T::*method)()) {
        return Add<T>(std::move(eventName), [method](Component& c, const AnimationClip::Event&) {
            (static_cast<T&>(c).*method)();
        });
    }
    template <class T>
    static bool Register(std::string eventName, void (T::*method)(float)) {
        return Add<T>(std::move(eventName), [method](Component& c, const AnimationClip::Event& e) {
            (static_cast<T&>(c).*method)(e.floatParameter);
        });
    }
    template <class T>
    static bool Register(std::string eventName, void (T::*method)(int)) {
        return Add<T>(std::move(eventName), [method](Component& c, const AnimationClip::Event& e) {
            (static_cast<T&>(c).*method)(e.intParameter);
        });
    }
    template <class T>
    static bool Register(std::string eventName, void (T::*method)(const std::string&)) {
        return Add<T>(std::move(eventName), [method](Component& c, const AnimationClip::Event& e) {
            (static_cast<T&>(c).*method)(e.stringParameter);
        });
    }

    /// Calls the handlers of `event` on the components of `object`, as described above.
    static void Dispatch(GameObject& object, const AnimationClip::Event& event);

private:
    template <class T>
    static bool Add(std::string eventName, Handler handler) {
        static_assert(std::is_base_of_v<Component, T>, "animation event handlers live on components");
        AddHandler(std::move(eventName), T::StaticType(), std::move(handler));
        return true;
    }
    /// Registering the same class and name again replaces the handler.
    static void AddHandler(std::string eventName, const TypeInfo& type, Handler handler);
};

}  // namespace engine
