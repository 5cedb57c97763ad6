#pragma once

#include <array>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/NamedEnumTraits.h"

namespace engine {

/// Directional lights shine along their object's forward from infinitely far (the sun); point
/// lights shine from their object's position out to their range.
enum class LightType { Directional, Point };

template <>
struct EnumNames<LightType> {
    static constexpr std::array<std::string_view, 2> names{"Directional", "Point"};
    static constexpr std::string_view what = "light type";
};

template <>
struct FieldTraits<LightType> : NamedEnumTraits<LightType> {};

/// A light in the scene. In data:
///     {"type": "Light", "fields": {"_type": "Directional", "_color": [1, 0.95, 0.85, 1], "_intensity": 1}}
/// The scene's sun is RenderSettings::Sun().
class Light : public Component {
    INK_OBJECT(Light, Component)

public:
    static void Reflect(FieldList<Light>& f);

    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// How far a point light reaches, in world units.
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    /// The direction the light travels in (the object's forward).
    glm::vec3 Direction() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    LightType _type = LightType::Directional;
    glm::vec4 _color{1.0f};
    float _intensity = 1.0f;
    float _range = 10.0f;
};

}  // namespace engine
