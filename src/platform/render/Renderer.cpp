/*
 * Manages which material a renderer draws with, its queue and base colour, and its place in the
 * render system's list. The shared material is drawn until GetMaterial clones it into an own one,
 * which then takes precedence until SetMaterial drops it. A queue set before the clone waits in
 * the renderer and moves into the own material when that is made.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/RenderSystem.h"

INK_REGISTER(engine::Renderer)

void engine::Renderer::Reflect(FieldList<Renderer>& f) {
    f.Add("_material", &Renderer::_material)
        // Copies are often made of objects already swapped to a tinting material, which has no
        // colour to give, so the colour they started with travels with them.
        .Add("_baseColor", &Renderer::_baseColor, CopiedOnly)
        .Add("_baseColorKept", &Renderer::_baseColorKept, CopiedOnly);
}

namespace engine {

Material* Renderer::GetMaterial() {
    if (!_ownMaterial) {
        if (const Material* shared = _material.Get()) {
            _ownMaterial = shared->Clone();
        } else {
            _ownMaterial = std::make_unique<Material>();
            _ownMaterial->SetName("Default (Instance)");
        }
        if (_renderQueue) _ownMaterial->SetRenderQueue(*_renderQueue);
        // RenderQueueFor prefers this value to the material's, so one left here would hide later
        // queue changes on the own material.
        _renderQueue.reset();
    }
    return _ownMaterial.get();
}

void Renderer::SetRenderQueue(int queue) {
    if (_ownMaterial)
        _ownMaterial->SetRenderQueue(queue);
    else
        _renderQueue = std::clamp(queue, Material::ShaderQueue, Material::MaxQueue);
}

int Renderer::RenderQueueFor(const Material& drawn) const {
    if (!_renderQueue) return drawn.RenderQueue();
    // ShaderQueue is an override too: it takes the shader's queue even when the material sets
    // another.
    return *_renderQueue == Material::ShaderQueue ? drawn.Shader().RenderQueue() : *_renderQueue;
}

int Renderer::RenderQueue() const {
    if (const Material* drawn = DrawnMaterial()) return RenderQueueFor(*drawn);
    // A default material follows the default shader.
    return _renderQueue && *_renderQueue != Material::ShaderQueue ? *_renderQueue
                                                                  : Shader::Default().RenderQueue();
}

glm::vec4 Renderer::BaseColor() const {
    if (_baseColorKept) return _baseColor;
    const Material* first = _material.Get();
    return first && !first->RendererTint() ? first->Color() : glm::vec4(1.0f);
}

void Renderer::SetMaterial(Material* material) {
    // Going on would destroy the very material passed in when the own one is reset.
    if (material && material == _ownMaterial.get()) return;  // already this renderer's material
    // This must come before the reset, as BaseColor still reads the old material. With no material
    // yet nothing is kept, so the first one set supplies the colour.
    if (!_baseColorKept && _material) {
        _baseColor = BaseColor();
        _baseColorKept = true;
    }
    _material.Reset(material);
    _ownMaterial.reset();
    _renderQueue.reset();
}

void Renderer::OnActivated() {
    RenderSystem& system = RenderSystem::Current();
    _systemIndex = static_cast<int32_t>(system._renderers.size());
    system._renderers.push_back(this);
}

void Renderer::OnDeactivated() {
    // Find, not Current, so that leaving does not create a system or need a running world.
    RenderSystem* system = RenderSystem::Find();
    const auto at = static_cast<size_t>(_systemIndex);
    _systemIndex = -1;
    if (!system) return;
    // The index is checked before use; a -1 becomes a huge size_t and fails the size test.
    if (at < system->_renderers.size() && system->_renderers[at] == this) {
        // Emptying the place keeps the other renderers' indices valid and lets LateFrame's loop
        // carry on if this happens during an Advance.
        system->_renderers[at] = nullptr;
        ++system->_renderersGone;
    } else {
        std::erase(system->_renderers, this);
    }
}

void Renderer::OnCopied(const Component& source) {
    const auto& other = static_cast<const Renderer&>(source);
    _renderQueue = other._renderQueue;
    if (!other._ownMaterial) return;
    _ownMaterial = other._ownMaterial->Clone();
    // Gives the clone exactly the source's name, whatever Clone named it.
    _ownMaterial->SetName(other._ownMaterial->Name());
}

}  // namespace engine
