#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

/// A scene object: a transform, components and children.
///
/// Objects belong to a scene; objects without a scene are templates (loaded prefabs) that never run
/// any life-cycle code and only serve as originals for Instantiate.
class GameObject final : public Object {
    INK_OBJECT(GameObject, Object)

public:
    /// Creates an empty active object in the active scene (or under `parent`); it is live at once.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    GameObject();
    ~GameObject() override;

    Transform& GetTransform() const { return *_transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activation and deactivation code of the affected components runs inside this call.
    void SetActive(bool active);

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++s_layerChanges;
    }
    /// Grows with every layer change of any object: engine systems that keep layers (physics)
    /// look at the objects only when it moved.
    static uint64_t LayerChanges() { return s_layerChanges; }

    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return _scene == nullptr; }

    /// The first component that is a T (T may be an interface), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (T* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* Find() const {
        return GetComponent<T>();
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (T* t = As<T>(c.get())) out.push_back(t);
    }
    /// Depth first, this object included; inactive objects only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// This object or the nearest parent that has a T.
    template <class T>
    T* GetComponentInParent() const;

    template <class T>
    T* AddComponent() {
        auto* c = new T();
        AttachComponent(std::unique_ptr<Component>(c));
        return c;
    }
    /// Adds a component created from its reflected type.
    Component* AddComponent(const TypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// `component` as a T, or nullptr, matched as reflection::As does: lookups run often.
    template <class T>
    static T* As(Component* component) {
        return reflection::As<T>(component);
    }

private:
    friend class World;
    friend class Cloner;
    friend class Component;
    friend class Transform;
    friend class SceneLoader;
    friend class Scene;

    /// An empty object with room for `componentCapacity` components, the transform included.
    explicit GameObject(size_t componentCapacity);

    void AttachComponent(std::unique_ptr<Component> component);
    /// Recomputes active-in-hierarchy for this subtree and runs the resulting life-cycle code.
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    std::vector<std::unique_ptr<Component>> _components;  // [0] is always the transform
    Transform* _transform = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _registered = false;  // known to the world's life cycle
    Scene* _scene = nullptr;
    int32_t _worldIndex = -1;
    inline static uint64_t s_layerChanges = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy && !IsTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->Children())
        if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy && !IsTemplate()) return;
    GetComponents(out);
    for (Transform* child : _transform->Children())
        child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
