#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

class Object;
class GameObject;
class LoadContext;

/// The asset cache of a world: data assets by resource path, prefab templates by name.
///
/// Resource paths name files under assets/resources (a data asset "User/UserGameData" is the JSON
/// file assets/resources/User/UserGameData.json); prefabs are assets/prefabs/<name>.json and scenes
/// assets/scenes/<name>.json. The same path yields the same object for the whole run.
class Assets {
public:
    /// Reads a non-JSON resource (a sound, an image); tried in registration order by file extension.
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file, std::string& error)>;

    Assets();
    ~Assets();

    /// The asset at a resource path, loading it on first use; nullptr with `error` when it can't.
    Object* LoadObject(const std::string& path, std::string& error);
    /// A prefab's template root (never live; copy it with Instantiate); nullptr with `error`.
    GameObject* LoadPrefab(const std::string& name, std::string& error);
    /// Prefab-internal ids of a loaded prefab (for scene overrides).
    const std::unordered_map<std::string, Object*>* PrefabIds(const std::string& name) const;

    /// Typed access for game code: logs an error naming the path and returns nullptr on failure.
    template <class T>
    static T* Load(const std::string& path) {
        std::string error;
        Object* o = World::Current().GetAssets().LoadObject(path, error);
        T* t = dynamic_cast<T*>(o);
        if (!t) Log::Error(o ? "asset '" + path + "' is not of the expected type" : error);
        return t;
    }

    static void RegisterLoader(std::string extension, Loader loader);

    /// The assets folder: $INKSTRIDE_ASSETS, else the one found beside the executable, else the
    /// source tree's.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path ScenePath(const std::string& name);

private:
    struct Prefab {
        std::unique_ptr<GameObject> root;
        std::unordered_map<std::string, Object*> ids;
        bool loading = false;
    };
    std::unordered_map<std::string, std::unique_ptr<Object>> _objects;
    std::unordered_map<std::string, bool> _loadingAssets;
    std::unordered_map<std::string, std::unique_ptr<Prefab>> _prefabs;
};

}  // namespace engine
