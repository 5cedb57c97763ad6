/*
 * Builds small canvas scenes for interface tests at a chosen screen size. A test sets the size
 * first, makes a canvas, then hangs boxes under it; each box is parented on creation, so boxes
 * nest and take their units from the box above.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

/// Sets the screen size for one test and puts the default back afterwards.
class ScreenSize {
public:
    // The old size is read in the initialisers, before the body changes it, and that reading is
    // what the destructor restores. Nested instances must therefore end in reverse order.
    ScreenSize(int width, int height) : _width(engine::Screen::Width()), _height(engine::Screen::Height()) {
        engine::Screen::SetResolution(width, height);
    }
    ~ScreenSize() { engine::Screen::SetResolution(_width, _height); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    int _width;
    int _height;
};

inline engine::GameObject* MakeCanvas(const std::string& name, glm::vec2 reference = {1080.0f, 1920.0f},
                                      float match = 0.0f, int sortingOrder = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(reference);
    canvas->SetMatchWidthOrHeight(match);
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

/// An element placed by its lower-left corner in its parent's units (anchor and pivot bottom-left).
inline engine::GameObject* MakeBox(engine::GameObject& parent, const std::string& name, engine::Rect box,
                                   bool withImage = true) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent.GetTransform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Both anchors sit on one point, so the size delta below is the box's whole size and the
    // anchored position is its corner's distance from the parent's corner.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta(box.Size());
    rect->SetAnchoredPosition(box.Min());
    if (withImage) object->AddComponent<engine::Image>();
    return object;
}

}  // namespace uitest
