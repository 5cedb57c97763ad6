#include "game/autoplay/StrokesDraw.h"

#include <glm/geometric.hpp>

#include "game/hero/DrawingInput.h"
#include "game/level/Floor.h"
#include "game/level/Ground.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

std::optional<glm::vec3> StrokesDraw::FloorUnder(const glm::vec2& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    engine::Ray ray;
    engine::RaycastHit hit;
    // The drawing's own ray: what it meets first is what the finger is over.
    if (!camera || !DrawingInput::Cast(camera, glm::vec3(screen, 0.0f), camera->FarClipPlane(), ray, hit) ||
        !hit.collider)
        return std::nullopt;
    const engine::GameObject& object = hit.collider->GetGameObject();
    if (!object.GetComponent<Environment::Level::Floor>() &&
        !object.GetComponent<Environment::Level::Ground>())
        return std::nullopt;
    return hit.point;
}

std::optional<std::string> StrokesDraw::Check(const PlayFacts& facts) {
    for (const engine::PointerEvent& pointer : facts.pointers) {
        if (pointer.kind == engine::PointerEvent::Down) {
            // Judged only when nothing else is going on: one finger, the hero alive, waiting, inked.
            const bool judged = _held == 0 && facts.startArea &&
                                facts.startArea->Contains(pointer.position) && facts.hero &&
                                facts.heroAlive && !facts.heroRunning && facts.pathPoints == 0 && facts.ink &&
                                *facts.ink >= InkNeeded && facts.drawingOpaque && facts.camera &&
                                _lastCamera && glm::distance(*facts.camera, *_lastCamera) < CameraRest;
            ++_held;
            _stroke.reset();
            if (judged) _stroke = Stroke{pointer.pointerId, facts.frame, 0.0f, 0, std::nullopt, facts.camera};
            continue;
        }
        if (pointer.kind == engine::PointerEvent::Up) {
            _held = _held > 0 ? _held - 1 : 0;
            if (_stroke && _stroke->pointer == pointer.pointerId) _stroke.reset();
            continue;
        }
        if (!_stroke || pointer.pointerId != _stroke->pointer) continue;
        // Still in the start area the finger may be over anything: the judging starts on the floor.
        const bool inStart = facts.startArea && facts.startArea->Contains(pointer.position);
        const std::optional<glm::vec3> floor = FloorUnder(pointer.position);
        if (!floor) {
            if (!inStart || _stroke->last) _stroke.reset();
            continue;
        }
        if (_stroke->last) _stroke->covered += glm::distance(*_stroke->last, *floor);
        _stroke->last = floor;
        ++_stroke->moves;
    }
    _lastCamera = facts.camera;
    if (!_stroke) return std::nullopt;
    // Anything over the drawing screen (pause, settings) or a camera on the move ends the judging.
    if (!facts.startArea || !facts.heroAlive || !facts.camera ||
        glm::distance(*facts.camera, *_stroke->camera) >= CameraRest) {
        _stroke.reset();
        return std::nullopt;
    }
    if (_stroke->covered < Reach || _stroke->moves < Moves || facts.pathPoints >= 2 || facts.heroRunning)
        return std::nullopt;
    const long pressed = _stroke->pressed;
    _stroke.reset();
    return "the stroke pressed on the start area at frame " + std::to_string(pressed) +
           " has crossed open floor and the hero's path holds no points";
}
