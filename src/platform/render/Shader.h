#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace engine {

/// How a shader's output is combined with what is already drawn.
enum class BlendMode {
    Opaque,    ///< Replaces the colour and writes depth.
    Alpha,     ///< Mixes by the colour's alpha; drawn after opaque objects, far to near.
    Additive,  ///< Adds to the colour (glows, sparks).
};

/// One of the engine's built-in shaders, known by name. A material names its shader; the drawing
/// backend implements each shader listed here. The set is fixed: Find returns nullptr for any
/// other name.
///
/// | name                   | queue | blend    | lit | use                                          |
/// |------------------------|-------|----------|-----|----------------------------------------------|
/// | "Standard/Opaque"      | 2000  | Opaque   | yes | solid objects                                |
/// | "Standard/Transparent" | 3000  | Alpha    | yes | see-through objects (alpha of the colour)    |
/// | "Unlit/Color"          | 2000  | Opaque   | no  | flat colour                                  |
/// | "Unlit/Transparent"    | 3000  | Alpha    | no  | lines, trails, markers                       |
/// | "Particles/Additive"   | 3000  | Additive | no  | particles that glow                          |
/// | "Skybox/Gradient"      | 1000  | Opaque   | no  | the sky: colour at the zenith, the fog colour at the
/// horizon |
class Shader {
public:
    static constexpr int BackgroundQueue = 1000;
    static constexpr int GeometryQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    constexpr Shader(std::string_view name, int renderQueue, BlendMode blend, bool lit)
        : _name(name), _renderQueue(renderQueue), _blend(blend), _lit(lit) {}

    /// The built-in shader of that name, or nullptr.
    static const Shader* Find(std::string_view name);
    /// Every built-in shader.
    static std::span<const Shader> All();
    /// The shader of materials that name none: "Standard/Opaque".
    static const Shader& Default();

    std::string_view Name() const { return _name; }
    /// The queue a material with this shader is drawn in unless the material sets its own.
    int RenderQueue() const { return _renderQueue; }
    BlendMode Blend() const { return _blend; }
    /// Whether the sun, the ambient colour and fog affect it.
    bool Lit() const { return _lit; }

private:
    std::string_view _name;
    int _renderQueue;
    BlendMode _blend;
    bool _lit;
};

/// Shaders are written in data by name: "_shader": "Standard/Transparent".
template <>
struct FieldTraits<const Shader*> {
    static bool Load(const Shader*& v, const nlohmann::json& j, LoadContext&, std::string& error);
    static void Copy(const Shader*& d, const Shader* const& s, const CopyContext&) { d = s; }
};

}  // namespace engine
