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
    const auto at = std::find(_strokes.begin(), _strokes.end(), event.pointerId);
    bool stroke = at != _strokes.end();
    if (event.kind == engine::PointerEvent::Down) {
        // A finger going down again without having been lifted starts a new gesture.
        if (stroke) _strokes.erase(at);
        stroke = OnDrawingArea(event.position);
        if (stroke) _strokes.push_back(event.pointerId);
    } else if (event.kind == engine::PointerEvent::Up && stroke) {
        _strokes.erase(at);
    }
    if (!stroke) return std::nullopt;
    engine::Ray ray;
    engine::RaycastHit hit;
    const float reach = StateMachines::Humanoids::Character::State::PathDraw::PathDrawStrategy::DistanceRay;
    if (DrawingInput::Cast(engine::Camera::Main(), glm::vec3(event.position, 0.0f), reach, ray, hit))
        return hit.point;
    // Over empty space the finger touches nothing; the far end of the ray keeps where it pointed.
    if (!engine::Camera::Main()) return std::nullopt;
    return ray.origin + ray.direction * reach;
}
