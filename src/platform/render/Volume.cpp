/*
 * Keeps active volumes listed in the render system and folds them into one set of post-processing
 * values. Activation appends to the system's list, deactivation removes from it, and Blend sorts a
 * copy by priority, so the list itself keeps the activation order that the stable sort preserves
 * among equals.
 */
#include "platform/render/Volume.h"

#include <algorithm>
#include <vector>

#include "platform/render/RenderSystem.h"

INK_REGISTER(engine::Volume)

void engine::Volume::Reflect(FieldList<Volume>& f) {
    f.Add("_weight", &Volume::_weight)
        .Add("_priority", &Volume::_priority)
        .Add("_profile", &Volume::_profile);
}

namespace engine {

void Volume::SetWeight(float weight) {
    _weight = std::clamp(weight, 0.0f, 1.0f);
}

PostProcessValues Volume::Blend() {
    PostProcessValues values;
    RenderSystem* system = RenderSystem::Find();
    if (!system) return values;
    // Reused between calls so the per-frame blend does not allocate.
    static std::vector<const Volume*> order;
    order.assign(system->Volumes().begin(), system->Volumes().end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Volume* a, const Volume* b) { return a->_priority < b->_priority; });
    // The weight is clamped again because Reflect exposes the field itself, bypassing SetWeight.
    for (const Volume* volume : order)
        if (const VolumeProfile* profile = volume->_profile.Get())
            values =
                PostProcessValues::Lerp(values, profile->Values(), std::clamp(volume->_weight, 0.0f, 1.0f));
    return values;
}

void Volume::OnActivated() {
    RenderSystem::Current()._volumes.push_back(this);
}

void Volume::OnDeactivated() {
    // Uses Find, not Current, so that having no render system just means there is nothing to
    // remove.
    if (RenderSystem* system = RenderSystem::Find()) std::erase(system->_volumes, this);
}

}  // namespace engine
