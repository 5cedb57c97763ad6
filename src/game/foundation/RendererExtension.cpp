/*
 * Applies one change to every renderer in a span, skipping references that are empty or whose
 * renderer is gone. The alpha and shader changes go through GetMaterial(), the other two through
 * the renderer itself.
 */
#include "game/foundation/RendererExtension.h"

#include "game/foundation/MaterialExtension.h"
#include "platform/render/Shader.h"

void RendererExtension::SetMaterial(std::span<const engine::Ref<engine::Renderer>> renderers,
                                    engine::Material* material) {
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) renderer->SetMaterial(material);
}

void RendererExtension::SetAlphaInMaterial(std::span<const engine::Ref<engine::Renderer>> renderers,
                                           float alpha) {
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) MaterialExtension::SetAlpha(*renderer->GetMaterial(), alpha);
}

void RendererExtension::SetRenderQueue(std::span<const engine::Ref<engine::Renderer>> renderers, int value) {
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) renderer->SetRenderQueue(value);
}

void RendererExtension::SetShader(std::span<const engine::Ref<engine::Renderer>> renderers,
                                  std::string_view shader) {
    // Looked up once before the loop, so an unknown name returns before any renderer's
    // GetMaterial() is called.
    const engine::Shader* found = engine::Shader::Find(shader);
    if (!found) return;
    // The same shader object serves the whole span; only the materials differ.
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) renderer->GetMaterial()->SetShader(*found);
}
