#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/Rect.h"

namespace engine {

class GameObject;
class Graphic;

/// One object of an active canvas tree with its layout and group state resolved for this moment;
/// CanvasRegistry::Collect lists them in drawing order (later ones on top).
struct UIElement {
    GameObject* object = nullptr;
    /// The object's first active graphic, or null when it only groups or lays out others.
    Graphic* graphic = nullptr;
    /// Own units, relative to the pivot.
    Rect rect;
    /// Own units to screen pixels.
    glm::mat4 toScreen{1.0f};
    /// Product of the canvas groups above and on the object.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
