/*
 * Computes the scale and the rectangle from the current screen size on each call, so nothing is
 * cached and a resized screen needs no notice. Activation enters the canvas in the world's
 * CanvasRegistry, which reads these values while laying out the tree; deactivation takes it out
 * again.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/EventSystem.h"

INK_REGISTER(engine::Canvas)

void engine::Canvas::Reflect(FieldList<Canvas>& f) {
    f.Add("_referenceResolution", &Canvas::_referenceResolution)
        .Add("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
        .Add("_sortingOrder", &Canvas::_sortingOrder);
}

namespace engine {

float Canvas::ScaleFactor() const {
    // A zero or negative reference size has no usable ratio or logarithm, so one unit is then one
    // pixel.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return 1.0f;
    const float byWidth = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution.y);
    // With a 1080x1920 reference, a 2160x1920 screen and a match of 0.5, the logarithms are 1 and
    // 0, their blend is 0.5 and the scale is about 1.41.
    return std::exp2(glm::mix(byWidth, byHeight, glm::clamp(_matchWidthOrHeight, 0.0f, 1.0f)));
}

Rect Canvas::CanvasRect() const {
    const float scale = ScaleFactor();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()) / scale,
            static_cast<float>(Screen::Height()) / scale};
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnActivated() {
    World& world = World::Current();
    // A canvas is what pointers are delivered to, so its world gets an event system with it.
    world.GetSystem<EventSystem>();
    world.GetSystem<CanvasRegistry>().Add(*this);
}

void Canvas::OnDeactivated() {
    if (auto* registry = World::Current().FindSystem<CanvasRegistry>()) registry->Remove(*this);
}

}  // namespace engine
