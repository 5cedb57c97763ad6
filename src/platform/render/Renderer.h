#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec4.hpp>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace engine {

/// Base of everything drawn with a material: mesh renderers, trails, particles.
///
/// A renderer has a shared material (`_material` in data, usually an asset every renderer shares)
/// and, once GetMaterial was called, its own material: a private copy of the shared one that only
/// this renderer uses and that is drawn instead of the shared one. Copying the object (Instantiate)
/// keeps the reference to the shared material and copies the own material, if there is one.
///
/// A renderer also has a colour of its own, BaseColor, that tinting materials multiply theirs by.
/// It is the colour of the first shared material the renderer was given, so swapping in a common
/// white tinting material leaves a blue hero blue.
class Renderer : public Component {
    INK_OBJECT(Renderer, Component)

public:
    static void Reflect(FieldList<Renderer>& f);

    /// The shared material, or nullptr.
    Material* SharedMaterial() const { return _material.Get(); }
    /// The renderer's own material, made on first use as a copy of the shared one (or a default
    /// white "Standard/Opaque" material when there is none); changing it changes this renderer only.
    Material* GetMaterial();
    /// Makes `material` this renderer's material: it becomes the shared material and the own copy is
    /// dropped, so the next GetMaterial copies `material`. The renderer keeps a reference, not
    /// ownership: `material` is an asset, or must outlive its use here.
    void SetMaterial(Material* material);
    /// Whether GetMaterial has made the renderer's own material.
    bool HasOwnMaterial() const { return _ownMaterial != nullptr; }
    /// The renderer's own colour: that of the first shared material it was given, in data or, when
    /// data gave none, by the first SetMaterial; white while it has had none, or when that first
    /// material is itself a tinting one. Later material changes keep it; Instantiate copies it.
    glm::vec4 BaseColor() const;

    /// What is drawn: the own material if there is one, else the shared one (nullptr when neither).
    const Material* DrawnMaterial() const { return _ownMaterial ? _ownMaterial.get() : _material.Get(); }

    /// Draws this renderer in `queue` (clamped as a material's, Material::ShaderQueue following the
    /// shader) whatever queue its material has. A renderer with an own material sets it there. The
    /// preview's copies are drawn after the see-through world while sharing the common material: a
    /// copy of the material for every copy's renderer only to change its queue was a tenth of the
    /// finger-down moment. The queue outlives nothing that drops the own material: SetMaterial
    /// drops it too, and the own material GetMaterial makes starts with it. Instantiate copies it.
    void SetRenderQueue(int queue);
    /// The queue `drawn` is drawn in by this renderer: its own queue when SetRenderQueue gave it one,
    /// else the material's. `drawn` is DrawnMaterial(), or the stand-in drawn when that is none.
    int RenderQueueFor(const Material& drawn) const;
    /// The queue this renderer is drawn in: RenderQueueFor its DrawnMaterial, or for a default
    /// material when it has none.
    int RenderQueue() const;

    /// The world-space axis-aligned box around what is drawn.
    virtual engine::Bounds Bounds() const = 0;

protected:
    friend class RenderSystem;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnCopied(const Component& source) override;
    /// Called once per frame after all per-frame work while active, with the frame's scaled delta
    /// and the game time: trails age their points, particle systems simulate.
    virtual void Advance(float /*dt*/, double /*now*/) {}

private:
    Ref<Material> _material;
    int32_t _systemIndex = -1;  // place in the render system's list while active
    std::unique_ptr<Material> _ownMaterial;
    // Set only while there is no own material, which takes it over when made.
    std::optional<int> _renderQueue;
    // Until the first material change the first material is still `_material`, so its colour is
    // read from there and only kept here when it is about to be replaced.
    glm::vec4 _baseColor{1.0f};
    bool _baseColorKept = false;
};

}  // namespace engine
