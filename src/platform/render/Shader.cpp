/*
 * Holds the built-in shaders in one compile-time table and resolves names to its entries. Lookups
 * hand out pointers into that table, which lasts as long as the program, so callers neither free
 * them nor see them move. Loading from data uses the same lookup and reports a bad value together
 * with the known names.
 */
#include "platform/render/Shader.h"

#include <array>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr std::array<Shader, 6> kShaders{
    Shader("Standard/Opaque", Shader::GeometryQueue, BlendMode::Opaque, true),
    Shader("Standard/Transparent", Shader::TransparentQueue, BlendMode::Alpha, true),
    Shader("Unlit/Color", Shader::GeometryQueue, BlendMode::Opaque, false),
    Shader("Unlit/Transparent", Shader::TransparentQueue, BlendMode::Alpha, false),
    Shader("Particles/Additive", Shader::TransparentQueue, BlendMode::Additive, false),
    Shader("Skybox/Gradient", Shader::BackgroundQueue, BlendMode::Opaque, false),
};
}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : kShaders)
        if (s.Name() == name) return &s;
    return nullptr;
}

std::span<const Shader> Shader::All() {
    return kShaders;
}

const Shader& Shader::Default() {
    // Relies on "Standard/Opaque" staying the first row of the table.
    return kShaders[0];
}

bool FieldTraits<const Shader*>::Load(const Shader*& v, const nlohmann::json& j, LoadContext&,
                                      std::string& error) {
    std::string known;
    // Built ahead of both checks because either error message quotes it.
    for (const Shader& s : Shader::All()) known += (known.empty() ? "" : ", ") + std::string(s.Name());
    if (!j.is_string()) {
        error = "expected a shader name (one of " + known + "), got " + reflection::Describe(j);
        return false;
    }
    const Shader* shader = Shader::Find(j.get<std::string>());
    if (!shader) {
        error = "unknown shader '" + j.get<std::string>() + "' (one of " + known + ")";
        return false;
    }
    // Assigned only on success, so a failed load leaves the caller's pointer as it was.
    v = shader;
    return true;
}

}  // namespace engine
