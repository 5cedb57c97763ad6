/*
 * Loads data assets and prefab templates from the assets folder into two maps that own them, so
 * callers only borrow the pointers they get. For JSON files, LoadObject and LoadPrefab both enter
 * the object in its map before its contents are built, which lets nested requests find it, and
 * erase the entry if building fails. A world makes its cache on first use, and the reflection
 * functions at the end send their requests to the current world's cache.
 */
#include "platform/scene/Assets.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/World.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

namespace {
std::vector<std::pair<std::string, Assets::Loader>>& Loaders() {
    // Built on the first call, so loaders can be registered from static initialisers in other
    // files, whatever order those run in.
    static std::vector<std::pair<std::string, Assets::Loader>> loaders;
    return loaders;
}

// Resource paths and scene names come from data files and the command line: they must stay inside
// the assets folder.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The `<=` lets the loop see the empty part after a trailing slash: for "a/" the second pass
    // starts at 2, the size, takes an empty part and refuses the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

Assets::Assets() = default;

Assets::~Assets() {
    // Prefab templates are destroyed first, while the data assets still exist.
    _prefabs.clear();
    _objects.clear();
}

std::filesystem::path Assets::Root() {
    return FileSystem::AssetsRoot();
}

void Assets::SetRoot(std::filesystem::path root) {
    FileSystem::SetAssetsRoot(std::move(root));
}

std::filesystem::path Assets::ScenePath(const std::string& name) {
    // A scene name is a single file name, so a slash is refused even where IsSafeRelative would
    // accept it. BuildSceneFile recognises a refused name by the empty path.
    if (!IsSafeRelative(name) || name.find('/') != std::string::npos) return {};
    return Root() / "scenes" / (name + ".json");
}

void Assets::RegisterLoader(std::string extension, Loader loader) {
    // The extension is appended to the path as given, so it has to include its dot. Duplicates
    // aren't checked: the loader registered earlier wins.
    Loaders().emplace_back(std::move(extension), std::move(loader));
}

Object* Assets::LoadObject(const std::string& path, std::string& error) {
    // A hit may be an asset whose fields are still being read, when two assets refer to each
    // other.
    if (auto it = _objects.find(path); it != _objects.end()) return it->second.get();
    if (!IsSafeRelative(path)) {
        error = "'" + path + "' is not a resource path inside the assets folder";
        return nullptr;
    }
    const std::filesystem::path base = Root() / "resources" / path;
    const std::string name = base.filename().string();
    std::error_code ec;
    // Appending to the string keeps a dot in the name: "a.b" becomes "a.b.json", where
    // replace_extension would give "a.json".
    const std::filesystem::path jsonFile = base.string() + ".json";
    // A JSON file takes precedence over the registered loaders. With `ec` passed, a file system
    // error counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(jsonFile, ec)) {
        for (auto& [ext, loader] : Loaders()) {
            const std::filesystem::path file = base.string() + ext;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            std::unique_ptr<Object> obj = loader(file, error);
            if (!obj) {
                error = file.string() + ": " + error;
                return nullptr;
            }
            obj->SetName(name);
            Object* raw = obj.get();
            if (auto* asset = dynamic_cast<Asset*>(raw)) asset->_path = path;
            // Cached only once the loader has succeeded, unlike a JSON asset. LoadObject calls
            // Validate and OnLoaded for JSON assets only.
            _objects.emplace(path, std::move(obj));
            return raw;
        }
        error = "no asset at resource path '" + path + "' (looked for " + jsonFile.string() + ")";
        return nullptr;
    }
    nlohmann::json doc;
    if (!SceneLoader::ReadJson(jsonFile.string(), doc, error)) return nullptr;
    const std::string where = jsonFile.string() + ": ";
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        error = where + "an asset file needs a \"type\" naming its class";
        return nullptr;
    }
    const std::string typeName = doc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // The class needs a factory and can't be a component or GameObject, but it needn't derive from
    // Asset, hence the dynamic_casts further down.
    if (!type || !type->create || type->isComponent || type == &GameObject::StaticType()) {
        error = where + "\"" + typeName + "\" is not a known asset class";
        return nullptr;
    }
    // Unknown keys fail the load, so a misspelt "fields" is reported instead of leaving the asset
    // at its defaults.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "type" && it.key() != "fields" && it.key() != "generator") {
            error = where + "unknown key \"" + it.key() +
                    "\" (an asset has \"type\" and \"fields\", and may name its \"generator\")";
            return nullptr;
        }
    if (!SceneLoader::CheckGenerator(doc, jsonFile.string(), error)) return nullptr;
    std::unique_ptr<Object> obj(type->create());
    obj->SetName(name);
    Object* raw = obj.get();
    // Cached before its fields are read, so assets that refer to each other find one another.
    _objects.emplace(path, std::move(obj));
    if (auto* asset = dynamic_cast<Asset*>(raw)) asset->_path = path;
    LoadContext ctx;
    ctx.file = jsonFile.string();
    ctx.ExpectRequired(*raw);
    if (doc.contains("fields") && !SceneLoader::LoadFields(*raw, *type, doc["fields"], ctx, error)) {
        // Erasing destroys the object, so `raw` is dead from here on, and a later request reads
        // the file again.
        _objects.erase(path);
        return nullptr;
    }
    if (!ctx.ResolveReferences(error) || !ctx.CheckRequired(error)) {
        _objects.erase(path);
        return nullptr;
    }
    if (auto* asset = dynamic_cast<Asset*>(raw)) {
        std::string why;
        if (!asset->Validate(why)) {
            error = where + why;
            _objects.erase(path);
            return nullptr;
        }
        asset->OnLoaded();
    }
    return raw;
}

GameObject* Assets::LoadPrefab(const std::string& name, std::string& error) {
    if (auto it = _prefabs.find(name); it != _prefabs.end()) {
        // An entry still loading means this call came from inside the build of the same prefab,
        // directly or through others; going on would recurse without end.
        if (it->second->loading) {
            error = "prefab '" + name + "' contains itself";
            return nullptr;
        }
        return it->second->root.get();
    }
    if (!IsSafeRelative(name)) {
        error = "'" + name + "' is not a prefab name inside the assets folder";
        return nullptr;
    }
    const std::string file = (Root() / "prefabs" / (name + ".json")).string();
    auto prefab = std::make_unique<Prefab>();
    prefab->loading = true;
    Prefab* p = prefab.get();
    // Entered before the file is read, so that a nested request meets the loading mark. `p` stays
    // valid if nested loads rehash the map, because only the unique_ptr lives in it.
    _prefabs.emplace(name, std::move(prefab));
    nlohmann::json doc;
    LoadContext ctx;
    ctx.file = file;
    GameObject* root = nullptr;
    if (SceneLoader::ReadJson(file, doc, error)) root = SceneLoader::BuildPrefab(doc, file, ctx, error);
    if (!root) {
        // Removes the loading mark with the entry, so a later call tries again instead of
        // reporting a prefab that contains itself.
        _prefabs.erase(name);
        return nullptr;
    }
    p->root.reset(root);
    p->ids = ctx.Ids();
    p->loading = false;
    return root;
}

const std::unordered_map<std::string, Object*>* Assets::PrefabIds(const std::string& name) const {
    auto it = _prefabs.find(name);
    // Looks only in the cache: a prefab that hasn't been through LoadPrefab gives nullptr.
    return it == _prefabs.end() ? nullptr : &it->second->ids;
}

Assets& World::GetAssets() {
    if (!_assets) _assets = {new Assets(), [](Assets* assets) { delete assets; }};
    return *_assets;
}

namespace reflection {

Object* LoadAsset(const std::string& path, std::string& error) {
    return World::Current().GetAssets().LoadObject(path, error);
}

Object* LoadPrefab(const std::string& name, std::string& error) {
    return World::Current().GetAssets().LoadPrefab(name, error);
}

}  // namespace reflection
}  // namespace engine
