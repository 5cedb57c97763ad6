#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace engine {

struct UIElement;
struct UIMesh;

/// Something an interface object shows, and the thing pointers hit: an Image or a Text.
///
/// A pointer hits the top-most graphic under it whose raycast target is on and whose canvas groups
/// block raycasts; handlers are then looked for on its object and the object's parents.
class Graphic : public Component {
    INK_OBJECT(Graphic, Component)

public:
    /// Linear RGBA, 0 to 1; the drawer multiplies alpha by the element's group alpha.
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The triangles to draw for this graphic placed as `element` says (the drawer's path).
    virtual void BuildMesh(const UIElement& element, UIMesh& out) const = 0;
    /// The same for its current layout, resolved through its parents (tools and tests).
    void CurrentMesh(UIMesh& out) const;

    static void Reflect(FieldList<Graphic>& f);

protected:
    glm::vec4 _color{1.0f};
    bool _raycastTarget = true;
};

}  // namespace engine
