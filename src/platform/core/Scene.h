#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: a name and its root objects, in load order.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<GameObject*>& Roots() const { return _roots; }
    /// True once its objects are built and live.
    bool IsLoaded() const { return _loaded; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class Cloner;

    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);

    std::string _name;
    std::vector<GameObject*> _roots;
    bool _loaded = false;
    bool _unloading = false;
};

}  // namespace engine
