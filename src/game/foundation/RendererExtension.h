#pragma once

#include <span>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

/// Operations on the renderers of an object. Except for SetMaterial and SetRenderQueue they change
/// each renderer's own material, so a shared material asset and the other renderers using it stay
/// as they are.
class RendererExtension {
public:
    RendererExtension() = delete;

    /// Makes `material` the material of every renderer, dropping their own materials.
    static void SetMaterial(std::span<const engine::Ref<engine::Renderer>> renderers,
                            engine::Material* material);
    /// Sets the alpha of every renderer's own material, keeping its colour.
    static void SetAlphaInMaterial(std::span<const engine::Ref<engine::Renderer>> renderers, float alpha);
    /// Draws every renderer in queue `value` (Renderer::SetRenderQueue): in its own material when it
    /// has one, else without copying the shared material, which stays as it is.
    static void SetRenderQueue(std::span<const engine::Ref<engine::Renderer>> renderers, int value);
    /// Gives every renderer's own material the built-in shader called `shader`; an unknown name
    /// changes nothing.
    static void SetShader(std::span<const engine::Ref<engine::Renderer>> renderers, std::string_view shader);
};
