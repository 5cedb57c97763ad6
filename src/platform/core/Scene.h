#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: a name and its root objects, in load order.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)), _serial(NextSerial()) {}

    const std::string& Name() const { return _name; }
    const std::deque<GameObject*>& Roots() const { return _roots; }
    /// Different for every scene made in the run, even one that takes a freed scene's address.
    std::uint64_t Serial() const { return _serial; }
    /// True once its objects are built and live.
    bool IsLoaded() const { return _loaded; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class Cloner;

    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);

    static std::uint64_t NextSerial();

    std::string _name;
    std::uint64_t _serial = 0;
    // A deque: unloading destroys the roots first to last, and taking the first off a vector would
    // move all the others each time.
    std::deque<GameObject*> _roots;
    bool _loaded = false;
    bool _unloading = false;
};

}  // namespace engine
