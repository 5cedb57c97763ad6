#pragma once

#include <memory>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/render/Shader.h"
#include "platform/scene/Asset.h"

namespace engine {

/// How a surface is drawn: a colour with alpha, a shader, and the queue that orders drawing.
///
/// Shared materials are data assets, loaded by resource path ("Material/Gray"):
///     {"type": "Material", "fields": {"_color": [0.5, 0.5, 0.5, 1], "_shader": "Standard/Opaque",
///      "_renderQueue": -1, "_rendererTint": false}}
/// Every field is optional: white, "Standard/Opaque", -1 (the shader's queue) and false. A renderer's
/// own material is a Clone of a shared one, owned by that renderer and not an asset.
///
/// A tinting material (`_rendererTint`) multiplies its colour, alpha included, by the colour of each
/// mesh renderer that draws with it (Renderer::BaseColor), so one shared material can stand in for
/// many differently coloured ones: objects swapped to a white tinting material keep their own
/// colours. Trails and particles colour themselves and are not tinted.
class Material : public Asset {
    INK_OBJECT(Material, Asset)

public:
    /// The render queue value that means "the shader's queue".
    static constexpr int ShaderQueue = -1;
    /// The highest render queue; higher values are clamped to it.
    static constexpr int MaxQueue = 5000;

    static void Reflect(FieldList<Material>& f);

    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }

    const engine::Shader& Shader() const { return *_shader; }
    void SetShader(const engine::Shader& shader) { _shader = &shader; }
    /// Switches to the built-in shader of that name; an unknown name logs an error, changes nothing
    /// and returns false.
    bool SetShader(std::string_view name);

    /// The material's own queue if it set one, otherwise its shader's. Lower queues draw first;
    /// queues above 2500 draw after all opaque geometry, far to near.
    int RenderQueue() const { return _renderQueue == ShaderQueue ? _shader->RenderQueue() : _renderQueue; }
    /// A queue of its own, or ShaderQueue to follow the shader again; clamped to [-1, 5000].
    void SetRenderQueue(int queue);

    /// Whether the colour is multiplied by the drawing renderer's BaseColor.
    bool RendererTint() const { return _rendererTint; }
    void SetRendererTint(bool tint) { _rendererTint = tint; }

    /// A new material with the same values, named "<name> (Instance)", belonging to the caller.
    std::unique_ptr<Material> Clone() const;

    /// Clamps an out-of-range queue from data, naming the asset.
    void OnLoaded() override;

private:
    glm::vec4 _color{1.0f};
    const engine::Shader* _shader = &engine::Shader::Default();
    int _renderQueue = ShaderQueue;
    bool _rendererTint = false;
};

}  // namespace engine
