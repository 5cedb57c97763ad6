#include "game/ui/NavigationArrow.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

const engine::RectTransform* FrameOf(const engine::Transform& arrow) {
    const engine::Transform* parent = arrow.Parent();
    return parent ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void NavigationArrow::OnCreated() {
    UIWindow::OnCreated();
    _path.reserve(6);
    // The arrow may be told to move in the very frame it is first shown, before its first frame.
    InitInterpolation();
}

void NavigationArrow::OnFirstFrame() {
    InitInterpolation();
    if (!_listening) OpenWindow.Subscribe(this, &NavigationArrow::PlaySound);
    _listening = true;
}

void NavigationArrow::OnDeactivated() {
    // Hidden, it waits at the centre of its frame.
    if (engine::RectTransform* body = _body.Get()) body->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void NavigationArrow::OnDestroyed() {
    if (_listening) OpenWindow.Unsubscribe(this, &NavigationArrow::PlaySound);
}

void NavigationArrow::Move(const glm::vec3& direction) {
    Movement(direction);
    Rotation(direction);
}

void NavigationArrow::Rotation(const glm::vec3& direction) {
    // A zero direction gives no turn at all.
    _body->GetTransform().SetRotation(engine::Transform::LookRotation(
        glm::vec3(direction.x, direction.z, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void NavigationArrow::Movement(const glm::vec3& direction) {
    InitInterpolation();
    if (!_interpolation) return;
    engine::Transform& body = _body->GetTransform();
    // The pitch the previous frame's turn left: 360° less the on-screen elevation above the
    // horizontal, or minus the elevation below it. From it, the direction's angle clockwise from
    // the left: left 0°, up 90°, right 180°, down 270°.
    const float a = body.LocalEulerAngles().x;
    float b;
    if (direction.x < 0.0f)
        b = -(a - 360.0f);
    else if (direction.z > 0.0f)
        b = a - 360.0f + 90.0f + 90.0f;
    else
        b = a + 180.0f;
    // The angle maps linearly to the distance along the track.
    const float t = std::clamp(b, 0.0f, 360.0f) / 360.0f;
    const glm::vec3 goal = _interpolation->GetPosition(t);
    const float k = std::clamp(engine::Time::DeltaTime() * _speedMovement, 0.0f, 1.0f);
    const glm::vec3 position = body.LocalPosition();
    body.SetLocalPosition(position + (goal - position) * k);
}

void NavigationArrow::PlaySound() {
    OutputtingSound.Raise();
}

void NavigationArrow::InitInterpolation() {
    const engine::RectTransform* frame = FrameOf(GetTransform());
    if (!frame || !_icon) return;
    const engine::Rect frameRect = frame->LocalRect();
    const glm::vec2 size(frameRect.width, frameRect.height);
    if (_interpolation && size == _trackFrame) return;
    _trackFrame = size;
    // The icon's height insets both ways, so the arrow keeps the same gap from every edge.
    const float h = _icon->LocalRect().height;
    const float w = size.x * 0.5f - h * 0.5f;
    const float v = size.y * 0.5f - h * 0.5f;
    _path.clear();
    _path.push_back({-w, 0.0f, 0.0f});
    _path.push_back({-w, v, 0.0f});
    _path.push_back({w, v, 0.0f});
    _path.push_back({w, -v, 0.0f});
    _path.push_back({-w, -v, 0.0f});
    _path.push_back({-w, 0.0f, 0.0f});
    if (!_interpolation) _interpolation = std::make_unique<PathInterpolationCastom>();
    _interpolation->UpdatePath(_path);
}

INK_REGISTER(NavigationArrow)

void NavigationArrow::Reflect(engine::FieldList<NavigationArrow>& f) {
    f.Add("_body", &NavigationArrow::_body).Add("_icon", &NavigationArrow::_icon);
}
