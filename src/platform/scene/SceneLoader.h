#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Object;
class Transform;
class LoadContext;
struct TypeInfo;

/// Builds object trees from scene and prefab files. Nothing built runs any life-cycle code; on any
/// error everything built is deleted and one message names the file, object, component and field.
class SceneLoader {
public:
    /// Builds the "objects" array of a scene file; roots in file order.
    static bool BuildScene(const nlohmann::json& document, const std::string& file,
                           std::vector<GameObject*>& roots, std::string& error);
    /// Builds the "root" object of a prefab file and the map of its ids.
    static GameObject* BuildPrefab(const nlohmann::json& document, const std::string& file, LoadContext& ctx,
                                   std::string& error);
    /// Reads `fields` into an object of the given type (components and data assets).
    static bool LoadFields(Object& target, const TypeInfo& type, const nlohmann::json& fields,
                           LoadContext& ctx, std::string& error);
    /// Reads a whole file as JSON; false with a message naming the file and the parse position.
    static bool ReadJson(const std::string& path, nlohmann::json& out, std::string& error);
    /// A scene, prefab or asset file may name the tool that writes it in a top-level "generator"
    /// string; the key is read past. False with `error` when it is there and not a string.
    static bool CheckGenerator(const nlohmann::json& document, const std::string& file, std::string& error);

private:
    static bool LoadFieldsUnchecked(Object& target, const TypeInfo& type, const nlohmann::json& fields,
                                    LoadContext& ctx, std::string& error);
    static GameObject* BuildObject(const nlohmann::json& entry, Transform* parent, LoadContext& ctx,
                                   const std::string& idPrefix, std::string& error);
};

}  // namespace engine
