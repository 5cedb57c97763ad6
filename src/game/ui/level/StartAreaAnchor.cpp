#include "game/ui/level/StartAreaAnchor.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"
#include "platform/render/Camera.h"

void StartAreaAnchor::OnActivated() {
    _pressed = false;
    if (UITouchArea* range = _range.Get()) {
        range->TouchDown.Subscribe(this, &StartAreaAnchor::OnTouchDown);
        range->TouchUp.Subscribe(this, &StartAreaAnchor::OnTouchUp);
    }
    // In place before the window's first drawn frame, not one frame late.
    Follow();
}

void StartAreaAnchor::OnDeactivated() {
    if (UITouchArea* range = _range.Get()) {
        range->TouchDown.Unsubscribe(this, &StartAreaAnchor::OnTouchDown);
        range->TouchUp.Unsubscribe(this, &StartAreaAnchor::OnTouchUp);
    }
}

void StartAreaAnchor::OnAfterFrame() {
    if (!_pressed) Follow();
}

void StartAreaAnchor::Follow() {
    engine::RectTransform* area = _area.Get();
    const CharacterContainer* characters = CharacterContainer::Instance();
    const CharacterPrefab* hero = characters ? characters->Character() : nullptr;
    const ::Body* body = hero ? hero->Body() : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    if (!area || !body || !camera) return;
    const glm::vec3 feet = camera->WorldToScreenPoint(body->GetTransform().Position());
    if (feet.z <= 0.0f) return;  // behind the camera: nowhere on screen to put it

    // Screen pixels back to the parent's units through the area's own mapping, so canvas scaling
    // (and any scale of the windows above) is accounted for without knowing the canvas.
    const glm::mat4 toScreen = area->LocalToScreenMatrix();
    const glm::vec2 pivot = engine::RectTransform::ToScreen(toScreen, {0.0f, 0.0f});
    const glm::vec2 unitX = engine::RectTransform::ToScreen(toScreen, {1.0f, 0.0f}) - pivot;
    const glm::vec2 unitY = engine::RectTransform::ToScreen(toScreen, {0.0f, 1.0f}) - pivot;
    const float scaleX = glm::length(unitX);
    const float scaleY = glm::length(unitY);
    if (scaleX <= 0.0f || scaleY <= 0.0f) return;
    const glm::vec2 shift = glm::vec2(feet) - pivot;
    area->SetAnchoredPosition(area->AnchoredPosition() + glm::vec2(shift.x / scaleX, shift.y / scaleY));
}

void StartAreaAnchor::OnTouchDown(const glm::vec3&) {
    _pressed = true;
}

void StartAreaAnchor::OnTouchUp(const glm::vec3&) {
    _pressed = false;
}

INK_REGISTER(StartAreaAnchor)

void StartAreaAnchor::Reflect(engine::FieldList<StartAreaAnchor>& f) {
    f.Add("_area", &StartAreaAnchor::_area).Add("_range", &StartAreaAnchor::_range);
}
