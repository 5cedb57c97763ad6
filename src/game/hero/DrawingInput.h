#pragma once

#include <glm/vec3.hpp>

#include "game/ui/DrawingScreen.h"
#include "platform/core/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

/// What the hero's and the preview hero's drawing share: the drawing window's touch areas, its ink
/// gauge and the ray from the camera through the finger.
class DrawingInput {
public:
    DrawingInput() = delete;

    /// Subscribes `onTouch` to the moves of the whole-screen area, then of the start area, and
    /// `onTouchUp` to their releases in the same order. Missing areas are skipped.
    template <class C>
    static void Subscribe(const DrawingScreen* screen, C* handler, void (C::*onTouch)(const glm::vec3&),
                          void (C::*onTouchUp)(const glm::vec3&)) {
        if (!screen) return;
        UITouchArea* areas[] = {screen->InputScreen(), screen->InputRange()};
        for (UITouchArea* area : areas)
            if (area) area->Touch.Subscribe(handler, onTouch);
        for (UITouchArea* area : areas)
            if (area) area->TouchUp.Subscribe(handler, onTouchUp);
    }

    /// Undoes Subscribe; areas already gone are skipped.
    template <class C>
    static void Unsubscribe(const DrawingScreen* screen, C* handler, void (C::*onTouch)(const glm::vec3&),
                            void (C::*onTouchUp)(const glm::vec3&)) {
        if (!screen) return;
        UITouchArea* areas[] = {screen->InputScreen(), screen->InputRange()};
        for (UITouchArea* area : areas)
            if (area) area->Touch.Unsubscribe(handler, onTouch);
        for (UITouchArea* area : areas)
            if (area) area->TouchUp.Unsubscribe(handler, onTouchUp);
    }

    /// Whether the ink gauge reads empty. A window without a gauge never runs dry.
    static bool InkSpent(const DrawingScreen* screen);

    /// Casts the ray from `camera` through the screen point `touch` up to `distance` units against the
    /// layers selected by the "Ray" filter; `ray` and `hit` keep the last cast and its nearest hit.
    static bool Cast(const engine::Camera* camera, const glm::vec3& touch, float distance, engine::Ray& ray,
                     engine::RaycastHit& hit);
};
