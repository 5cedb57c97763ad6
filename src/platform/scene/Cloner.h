#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/CopyContext.h"
#include "platform/core/GameObject.h"

namespace engine {

class Scene;

/// Copies object trees with every reflected field, redirecting references inside the copied tree.
class Cloner {
public:
    /// Copies the tree without placing it anywhere and without life-cycle code. `stamp` identifies
    /// this copy for CopyContext::Remap afterwards.
    static GameObject* CloneTree(const GameObject& source, uint64_t& stamp);
    static uint64_t NextStamp();
    /// Links an unplaced copy under `parent` (or as a root of `scene`) without life-cycle code.
    static void Place(GameObject& object, Scene* scene, Transform* parent);
    /// Runs the creation and activation code of a placed copy that is active in the hierarchy.
    static void GoLive(GameObject& object);
    /// Adds a component to an unplaced copy without life-cycle code.
    static void Attach(GameObject& object, Component* component);

    /// The objects and components a copy of `source` is made of, allocated but empty: no field,
    /// name or pose copied yet. Made ahead of time, so that the moment a copy is wanted (a finger
    /// going down) costs no allocation of its pieces. Unplaced, it never runs life-cycle code.
    static GameObject* BuildShell(const GameObject& source);
    /// CloneTree into a shell: the same copy CloneTree would make, in the shell's pieces. Nullptr
    /// (nothing copied) when the shell does not fit `source`; the shell is then only fit to be deleted.
    static GameObject* FillShell(GameObject& shell, const GameObject& source, uint64_t& stamp);

private:
    struct Pair;
    static GameObject* CloneObject(const GameObject& src, Transform* parent, uint64_t stamp,
                                   std::vector<Pair>& pairs);
    static bool FillObject(GameObject& dst, const GameObject& src, uint64_t stamp, std::vector<Pair>& pairs,
                           std::vector<const Component*>& uncopyable);
    static void ReportUncopyable(const Component& component);
    static void CopyFields(std::vector<Pair>& pairs, size_t base, uint64_t stamp);
    static std::vector<Pair>& ScratchPairs();
};

/// Copies `original` (a live object or a prefab template) into the active scene, or under `parent`
/// keeping the original's local pose. The copy's creation and activation code run before returning.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
/// The same, with the copy's world position and rotation given.
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

/// Copies the object that carries `component` and returns the copy's corresponding component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr);
/// The same, made in `shell` (from Cloner::BuildShell of that object), which the copy takes over; a
/// shell that no longer fits the object is deleted and the copy made from scratch.
template <class T>
T* InstantiateInShell(const T& component, GameObject& shell, const glm::vec3& position,
                      const glm::quat& rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, const glm::vec3& position, const glm::quat& rotation,
               Transform* parent = nullptr);

namespace detail {
/// Shared body of the Instantiate overloads; `wanted`, when given, is mapped to its copy in `mapped`
/// before any of the copy's life-cycle code can start other copies.
GameObject* InstantiateImpl(const GameObject& original, const glm::vec3* position, const glm::quat* rotation,
                            Transform* parent, const Object* wanted, Object** mapped,
                            GameObject* shell = nullptr);
}  // namespace detail

template <class T>
T* InstantiateInShell(const T& component, GameObject& shell, const glm::vec3& position,
                      const glm::quat& rotation, Transform* parent) {
    const Component& c = component;
    Object* mapped = nullptr;
    detail::InstantiateImpl(c.GetGameObject(), &position, &rotation, parent, &c, &mapped, &shell);
    return dynamic_cast<T*>(mapped);
}

template <class T>
T* Instantiate(const T& component, Transform* parent) {
    const Component& c = component;
    Object* mapped = nullptr;
    detail::InstantiateImpl(c.GetGameObject(), nullptr, nullptr, parent, &c, &mapped);
    return dynamic_cast<T*>(mapped);
}

template <class T>
T* Instantiate(const T& component, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    const Component& c = component;
    Object* mapped = nullptr;
    detail::InstantiateImpl(c.GetGameObject(), &position, &rotation, parent, &c, &mapped);
    return dynamic_cast<T*>(mapped);
}

/// Destroys an object or component at the end of the frame, or `delay` seconds of game time later.
void Destroy(Object* object, float delay = 0.0f);

}  // namespace engine
