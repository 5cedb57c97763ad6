/*
 * Works out where interface objects lie on the screen. Resolve climbs the parents to a root canvas
 * or the top of the hierarchy, then Place applies one level at a time on the way back down, giving
 * a rectangle in local units and a matrix to screen pixels. The member queries resolve afresh on
 * each call and keep no cached layout, so they follow changes to any parent at once.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

INK_REGISTER(engine::RectTransform)

void engine::RectTransform::Reflect(FieldList<RectTransform>& f) {
    f.Add("_anchorMin", &RectTransform::_anchorMin)
        .Add("_anchorMax", &RectTransform::_anchorMax)
        .Add("_pivot", &RectTransform::_pivot)
        .Add("_sizeDelta", &RectTransform::_sizeDelta);
}

namespace engine {

// The transform's local position serves as the pivot's offset from its reference point between the
// anchors; Place adds the two.
glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetTransform().LocalPosition());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Transform& t = GetTransform();
    t.SetLocalPosition({position.x, position.y, t.LocalPosition().z});
}

Rect RectTransform::LocalRect() const {
    Rect rect;
    glm::mat4 toScreen;
    Resolve(GetGameObject(), rect, toScreen);
    return rect;
}

glm::mat4 RectTransform::LocalToScreenMatrix() const {
    Rect rect;
    glm::mat4 toScreen;
    Resolve(GetGameObject(), rect, toScreen);
    return toScreen;
}

// The upright box around the four corners, which for a rotated rectangle is larger than the
// rectangle itself.
Rect RectTransform::ScreenRect() const {
    const auto corners = ScreenCorners();
    glm::vec2 min = corners[0], max = corners[0];
    for (const glm::vec2& c : corners) {
        min = glm::min(min, c);
        max = glm::max(max, c);
    }
    return Rect::FromMinMax(min, max);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    Rect rect;
    glm::mat4 toScreen;
    Resolve(GetGameObject(), rect, toScreen);
    return Corners(rect, toScreen);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const {
    Rect rect;
    glm::mat4 toScreen;
    Resolve(GetGameObject(), rect, toScreen);
    return Contains(rect, toScreen, point);
}

void RectTransform::Place(const Rect& parentRect, const glm::mat4& parentToScreen, const Transform& transform,
                          const RectTransform* layout, Rect& rect, glm::mat4& toScreen) {
    // An object without a RectTransform fills its parent, so plain grouping objects pass the
    // layout through.
    const glm::vec2 anchorMin = layout ? layout->_anchorMin : glm::vec2(0.0f);
    const glm::vec2 anchorMax = layout ? layout->_anchorMax : glm::vec2(1.0f);
    const glm::vec2 pivot = layout ? layout->_pivot : glm::vec2(0.5f);
    const glm::vec2 sizeDelta = layout ? layout->_sizeDelta : glm::vec2(0.0f);

    const glm::vec2 spanMin = parentRect.Min() + anchorMin * parentRect.Size();
    const glm::vec2 spanMax = parentRect.Min() + anchorMax * parentRect.Size();
    // With a parent from -100 to 100, anchors 0.25 and 0.75 span -50 to 50, and a sizeDelta of 20
    // makes the size 120.
    const glm::vec2 size = spanMax - spanMin + sizeDelta;
    const glm::vec3& local = transform.LocalPosition();
    const glm::vec2 pivotInParent = glm::mix(spanMin, spanMax, pivot) + glm::vec2(local);

    // The pivot is the local origin, so the rotation and scale below turn and stretch about it. A
    // size of 120 with pivot 0.5 runs from -60 to 60.
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    toScreen = glm::translate(parentToScreen, glm::vec3(pivotInParent, local.z)) *
               glm::mat4_cast(transform.LocalRotation());
    toScreen = glm::scale(toScreen, transform.LocalScale());
}

void RectTransform::Resolve(const GameObject& object, Rect& rect, glm::mat4& toScreen) {
    // A root canvas sets its own rectangle and scale, so neither its transform nor its parents
    // play a part.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        const float scale = canvas->ScaleFactor();
        rect = canvas->CanvasRect();
        toScreen = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
        return;
    }
    // Without a parent, the object is laid out in the whole screen, one unit to a pixel.
    Rect parentRect{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    glm::mat4 parentToScreen(1.0f);
    if (const Transform* parent = object.GetTransform().Parent())
        Resolve(parent->GetGameObject(), parentRect, parentToScreen);
    Place(parentRect, parentToScreen, object.GetTransform(), object.GetComponent<RectTransform>(), rect,
          toScreen);
}

// Goes round from the lower left by way of the upper left, in local terms.
std::array<glm::vec2, 4> RectTransform::Corners(const Rect& rect, const glm::mat4& toScreen) {
    return {ToScreen(toScreen, {rect.XMin(), rect.YMin()}), ToScreen(toScreen, {rect.XMin(), rect.YMax()}),
            ToScreen(toScreen, {rect.XMax(), rect.YMax()}), ToScreen(toScreen, {rect.XMax(), rect.YMin()})};
}

bool RectTransform::Contains(const Rect& rect, const glm::mat4& toScreen, glm::vec2 point) {
    // The screen is an orthographic view along z, so the rectangle's plane maps to the screen by the
    // x and y rows of the matrix alone; invert that 2x2 map to find the point in local units.
    const glm::vec2 ax(toScreen[0]), ay(toScreen[1]), origin(toScreen[3]);
    // Zero when the rectangle is seen edge-on or has a zero scale; the test below then returns
    // before the divisions by it. `<=` matters, as with zero scale both sides are 0.
    const float det = ax.x * ay.y - ax.y * ay.x;
    // Compared with the axes' full lengths, det is how squarely the rectangle faces the screen.
    if (std::abs(det) <= 1e-5f * glm::length(glm::vec3(toScreen[0])) * glm::length(glm::vec3(toScreen[1])))
        return false;
    const glm::vec2 d = point - origin;
    // Solves the 2x2 system by Cramer's rule. At a plain scale of 2, det is 4 and d = (10, 6)
    // gives (5, 3).
    const glm::vec2 local((d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det);
    return rect.Contains(local);
}

glm::vec2 RectTransform::ToScreen(const glm::mat4& toScreen, glm::vec2 local) {
    return glm::vec2(toScreen * glm::vec4(local, 0.0f, 1.0f));
}

}  // namespace engine
