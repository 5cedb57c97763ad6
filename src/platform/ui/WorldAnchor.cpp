#include "platform/ui/WorldAnchor.h"

#include <cmath>

#include <glm/mat2x2.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void WorldAnchor::OnAfterFrame() {
    Follow(Camera::Main());
}

bool WorldAnchor::Follow(const Camera* camera) {
    const Transform* target = _target.Get();
    if (!camera) return false;
    if (!target) {
        _hidden = true;
        return false;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(target->Position() + _offset);
    _hidden = !(screen.z > 0.0f);  // a point that is not a number is nowhere to be shown either
    if (_hidden) return false;

    // Where the pivot is now, and how the parent's units map to pixels: the anchored position is
    // in the parent's units, so the pixel gap is taken back through the parent's scale and turn.
    Rect rect;
    glm::mat4 toScreen;
    RectTransform::Resolve(GetGameObject(), rect, toScreen);
    const glm::vec2 pivot = RectTransform::ToScreen(toScreen, {0.0f, 0.0f});
    glm::mat2 parentLinear(1.0f);
    if (const Transform* parent = GetTransform().Parent()) {
        Rect parentRect;
        glm::mat4 parentToScreen;
        RectTransform::Resolve(parent->GetGameObject(), parentRect, parentToScreen);
        parentLinear = glm::mat2(glm::vec2(parentToScreen[0]), glm::vec2(parentToScreen[1]));
    }
    if (std::abs(glm::determinant(parentLinear)) < 1e-8f) return false;
    const glm::vec2 gap = glm::inverse(parentLinear) * (glm::vec2(screen) - pivot);
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + glm::vec3(gap, 0.0f));
    return true;
}

}  // namespace engine

INK_REGISTER(engine::WorldAnchor)

void engine::WorldAnchor::Reflect(FieldList<WorldAnchor>& f) {
    f.Add("_target", &WorldAnchor::_target).Add("_offset", &WorldAnchor::_offset);
}
