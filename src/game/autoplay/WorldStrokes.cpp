#include "game/autoplay/WorldStrokes.h"

#include <algorithm>

#include "game/hero/DrawingInput.h"
#include "game/hero/PathDrawStrategy.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

bool WorldStrokes::OnDrawingArea(glm::vec2 screen) {
    const ScreensInMainScene* screens = ScreensInMainScene::Instance();
    const DrawingScreen* drawing = screens ? screens->DrawingScreen() : nullptr;
    auto* events = engine::World::Current().FindSystem<engine::EventSystem>();
    if (!drawing || !events) return false;
    const engine::GameObject* hit = events->Raycast(screen);
    for (const engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        for (const UITouchArea* area : {drawing->InputRange(), drawing->InputScreen()})
            if (area && &t->GetGameObject() == &area->GetGameObject()) return true;
    return false;
}

std::optional<glm::vec3> WorldStrokes::Place(const engine::PointerEvent& event) {
    auto at = std::find_if(_strokes.begin(), _strokes.end(),
                           [&](const Stroke& stroke) { return stroke.pointer == event.pointerId; });
    if (event.kind == engine::PointerEvent::Down) {
        // A finger going down again without having been lifted starts a new gesture.
        if (at != _strokes.end()) _strokes.erase(at);
        at = _strokes.end();
        if (OnDrawingArea(event.position)) at = _strokes.insert(at, Stroke{event.pointerId, std::nullopt});
    }
    if (at == _strokes.end()) return std::nullopt;
    Stroke& stroke = *at;
    const engine::Camera* camera = engine::Camera::Main();
    std::optional<glm::vec3> point;
    engine::Ray ray;
    engine::RaycastHit hit;
    const float reach = StateMachines::Humanoids::Character::State::PathDraw::PathDrawStrategy::DistanceRay;
    if (DrawingInput::Cast(camera, glm::vec3(event.position, 0.0f), reach, ray, hit)) {
        point = hit.point;
        if (!stroke.floor) stroke.floor = hit.point.y;
    } else if (camera) {
        // Over empty space (a gap, past the arena's edge) the ray touches nothing. What keeps it
        // touching nothing through another camera is the spot of empty space under the finger, where
        // the ray crosses the height the stroke is drawn at; a finger over the sky points far away.
        const float floor = stroke.floor.value_or(0.0f);
        const float down = ray.direction.y < -1e-4f ? (floor - ray.origin.y) / ray.direction.y : -1.0f;
        point = ray.origin + ray.direction * (down > 0.0f ? down : FarAway);
    }
    if (event.kind == engine::PointerEvent::Up) _strokes.erase(at);
    return point;
}
