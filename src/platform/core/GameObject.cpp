/*
 * Builds and tears down the object tree and drives component start-up and shutdown from one
 * computed flag, _activeInHierarchy. Create and SetActive change what the flag depends on, and
 * RefreshActive turns a change of the result into OnCreated, ActivateComponent or
 * DeactivateComponent calls before passing it down to the children. Component code runs inside
 * these calls and may change the object again, so the loops go by index and the flag is read again
 * along the way.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

INK_REGISTER(engine::GameObject)

namespace engine {

GameObject::GameObject() : GameObject(1) {}

GameObject::GameObject(size_t componentCapacity) {
    _components.reserve(componentCapacity);
    // The transform is pushed directly instead of through AttachComponent, so its OnCreated waits
    // for the first RefreshActive that finds the object active.
    auto t = std::make_unique<Transform>();
    _transform = t.get();
    t->_gameObject = this;
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children go first; their hooks have already run (World::DestroyNow) or never will (templates).
    while (!_transform->_children.empty()) {
        // Unlinking both directions first shrinks the list on each pass and leaves the child no
        // pointer to this dying object.
        Transform* child = _transform->_children.back();
        _transform->_children.pop_back();
        child->_parent = nullptr;
        delete &child->GetGameObject();
    }
    // Components after the transform may refer to it in their destructors.
    while (_components.size() > 1) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject();
    go->SetName(std::move(name));
    Scene* scene = parent ? parent->GetGameObject()._scene : World::Current().EnsureActiveScene();
    if (parent) {
        go->_transform->_parent = parent;
        parent->_children.push_back(go->_transform);
        go->_scene = scene;
    } else if (scene) {
        go->_scene = scene;
        scene->AddRoot(go);
    }
    // Under a template parent the scene is null, so the new object stays unregistered and no
    // component code runs. Otherwise the object is already linked into the tree when its hooks
    // run.
    if (go->_scene) {
        go->_registered = true;
        go->RefreshActive(parent ? parent->GetGameObject()._activeInHierarchy : true);
    }
    return go;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (!_registered) return;
    Transform* parent = _transform->Parent();
    RefreshActive(parent ? parent->GetGameObject()._activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    // _registered is tested before _scene is dereferenced, because a template has no scene.
    const bool now = parentActive && _activeSelf && _registered && !_scene->_unloading;
    // An unchanged result ends the walk, children included, since the parent state they depend on
    // is the same as before.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    World& world = World::Current();
    if (now) {
        // Index loop: creation code may add components to this object.
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            Component* c = _components[i].get();
            if (!c->_created) {
                // Set before the call, so a nested RefreshActive started by OnCreated does not
                // create the component twice.
                c->_created = true;
                c->OnCreated();
            }
            // OnCreated may have switched the object off, or a nested pass may have activated this
            // component already.
            if (_activeInHierarchy && c->_enabled && !c->_active) world.ActivateComponent(*c);
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->_active) world.DeactivateComponent(*c, true);
        }
    }
    // Children see the state this object ended in (its own code may have changed it again).
    for (size_t i = 0; i < _transform->_children.size(); ++i)
        _transform->_children[i]->GetGameObject().RefreshActive(_activeInHierarchy);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    // On an inactive object or a template the component just waits, and RefreshActive does both
    // steps later.
    if (_activeInHierarchy) {
        c->_created = true;
        c->OnCreated();
        if (_activeInHierarchy && c->_enabled && !c->_active) World::Current().ActivateComponent(*c);
    }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    INK_ASSERT(type.isComponent && type.create,
               "only a registered, constructible component class can be added");
    auto* c = static_cast<Component*>(type.create());
    AttachComponent(std::unique_ptr<Component>(c));
    return c;
}

// Changes bookkeeping only: a null scene unregisters the whole subtree, but _activeInHierarchy
// keeps its value until RefreshActive runs.
void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    _registered = scene != nullptr;
    for (Transform* c : _transform->_children) c->GetGameObject().SetSceneRecursive(scene);
}

}  // namespace engine
