#include "game/ui/level/StartAreaAnchor.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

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

namespace {

/// Pixels per unit of `rect`'s own axes, or nothing when it is flattened to a line.
std::optional<glm::vec2> PixelsPerUnit(const engine::RectTransform& rect) {
    const glm::mat4 toScreen = rect.LocalToScreenMatrix();
    const glm::vec2 pivot = engine::RectTransform::ToScreen(toScreen, {0.0f, 0.0f});
    const float x = glm::length(engine::RectTransform::ToScreen(toScreen, {1.0f, 0.0f}) - pivot);
    const float y = glm::length(engine::RectTransform::ToScreen(toScreen, {0.0f, 1.0f}) - pivot);
    if (x <= 0.0f || y <= 0.0f) return std::nullopt;
    return glm::vec2(x, y);
}

/// How far `low`..`high` must move to lie inside `0`..`size` less `margin` at both ends; when it is
/// wider than that, its middle goes to the middle.
float IntoRange(float low, float high, float size, float margin) {
    if (high - low > size - 2.0f * margin) return size * 0.5f - (low + high) * 0.5f;
    if (low < margin) return margin - low;
    if (high > size - margin) return size - margin - high;
    return 0.0f;
}

}  // namespace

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
    KeepHintOnScreen();
}

void StartAreaAnchor::KeepHintOnScreen() {
    engine::Text* hint = _hint.Get();
    engine::RectTransform* rect =
        hint ? hint->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !(rect->SizeDelta().x > 0.0f) || !(rect->SizeDelta().y > 0.0f)) return;
    // The hint is moved through its pivot, not its position: the start area's animator poses the
    // hint's transform (it shrinks it away once a finger is down) and would put a position back.
    if (!_hintHome) _hintHome = rect->Pivot();
    rect->SetPivot(*_hintHome);
    const auto perUnit = PixelsPerUnit(*rect);
    if (!perUnit) return;
    // The glyphs take the text's own size, in the middle of the label's box, which is wider.
    const glm::vec2 middle = rect->ScreenRect().Center();
    const glm::vec2 half = hint->PreferredSize() * *perUnit * 0.5f;
    const glm::vec2 move{IntoRange(middle.x - half.x, middle.x + half.x,
                                   static_cast<float>(engine::Screen::Width()), HintMargin),
                         IntoRange(middle.y - half.y, middle.y + half.y,
                                   static_cast<float>(engine::Screen::Height()), HintMargin)};
    rect->SetPivot(*_hintHome - move / *perUnit / rect->SizeDelta());
}

void StartAreaAnchor::OnTouchDown(const glm::vec3&) {
    _pressed = true;
}

void StartAreaAnchor::OnTouchUp(const glm::vec3&) {
    _pressed = false;
}

INK_REGISTER(StartAreaAnchor)

void StartAreaAnchor::Reflect(engine::FieldList<StartAreaAnchor>& f) {
    f.Add("_area", &StartAreaAnchor::_area)
        .Add("_range", &StartAreaAnchor::_range)
        .Add("_hint", &StartAreaAnchor::_hint);
}
