/*
 * Holds the checked ways of changing a material: a shader is looked up by name before it replaces
 * the old one, and a queue is clamped to its range. Loading fills the queue field directly, so
 * OnLoaded applies the same clamp afterwards.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

INK_REGISTER(engine::Material)

void engine::Material::Reflect(FieldList<Material>& f) {
    f.Add("_color", &Material::_color)
        .Add("_shader", &Material::_shader)
        .Add("_renderQueue", &Material::_renderQueue)
        .Add("_rendererTint", &Material::_rendererTint);
}

namespace engine {

bool Material::SetShader(std::string_view name) {
    const engine::Shader* shader = engine::Shader::Find(name);
    if (!shader) {
        Log::Error("material '" + Name() + "': no shader named '" + std::string(name) + "'");
        return false;
    }
    _shader = shader;
    return true;
}

void Material::SetRenderQueue(int queue) {
    _renderQueue = std::clamp(queue, ShaderQueue, MaxQueue);
}

// Copies field by field, so a new field must be added here too or clones will keep its default.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(Name() + " (Instance)");
    copy->_color = _color;
    copy->_shader = _shader;
    copy->_renderQueue = _renderQueue;
    copy->_rendererTint = _rendererTint;
    return copy;
}

void Material::OnLoaded() {
    if (_renderQueue >= ShaderQueue && _renderQueue <= MaxQueue) return;
    // Logged before the clamp so that the message shows the loaded value: 6000 is reported, then
    // becomes 5000.
    Log::Warning("material '" + Path() + "': render queue " + std::to_string(_renderQueue) +
                 " is outside [-1, 5000] and was clamped");
    SetRenderQueue(_renderQueue);
}

}  // namespace engine
