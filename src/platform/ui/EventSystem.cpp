/*
 * Takes the frame's pointer events in order and turns them into handler calls, keeping one Pointer
 * record per finger or mouse between frames. Handle updates the record, uses Raycast to find the
 * object under the pointer and FindHandler to climb from it to a component that wants the event.
 * Release ends a press, whether by an up event or by a second down. The pressed object and click
 * handler are held as Refs because game code may destroy them during the press.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerMoveHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kMousePointer = 0;

GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

/// The nearest active component implementing T on `object` or its parents, and that component.
template <class T>
T* FindHandler(GameObject* object, Component** component = nullptr) {
    for (; object; object = ParentOf(*object)) {
        for (const auto& c : object->Components()) {
            // An inactive handler is passed over rather than ending the search, so a handler
            // further up can still get the event.
            if (!c->IsActiveAndEnabled()) continue;
            if (T* handler = dynamic_cast<T*>(c.get())) {
                if (component) *component = c.get();
                return handler;
            }
        }
    }
    return nullptr;
}

PointerEventData MakeData(int id, glm::vec2 position, glm::vec2 press, glm::vec2 previous) {
    PointerEventData data;
    data.pointerId = id;
    data.position = {position, 0.0f};
    data.pressPosition = {press, 0.0f};
    data.delta = {position - previous, 0.0f};
    return data;
}

}  // namespace

// Made before this system, so each frame's events are gathered before they are delivered here.
EventSystem::EventSystem() : _input(World::Current().GetSystem<InputSystem>()) {}

void EventSystem::Input() {
    for (const PointerEvent& event : _input.PointerEvents()) Handle(event);
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    const auto it =
        std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
    // An id without a record gives false, which covers lifted fingers and a mouse that has not
    // reported yet.
    return it != _pointers.end() && Raycast(it->position) != nullptr;
}

GameObject* EventSystem::Raycast(glm::vec2 screenPosition) {
    auto* registry = World::Current().FindSystem<CanvasRegistry>();
    if (!registry) return nullptr;
    // The trees are laid out anew for each query, so changes made by one handler already count for
    // the next event.
    registry->Collect(_elements);
    // Backwards through the drawing order, so the first match is the one drawn on top.
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        if (!it->graphic || !it->graphic->RaycastTarget() || !it->blocksRaycasts) continue;
        if (RectTransform::Contains(it->rect, it->toScreen, screenPosition)) return it->object;
    }
    return nullptr;
}

EventSystem::Pointer& EventSystem::Find(int id) {
    for (Pointer& p : _pointers)
        if (p.id == id) return p;
    // Adding a record may move the others in memory, so a reference from an earlier Find must not
    // be kept across this call.
    Pointer& added = _pointers.emplace_back();
    added.id = id;
    return added;
}

void EventSystem::Handle(const PointerEvent& event) {
    Pointer& pointer = Find(event.pointerId);
    // Read before the cases below overwrite the position; a move's delta is measured from it.
    const glm::vec2 previous = pointer.position;
    switch (event.kind) {
    case PointerEvent::Down: {
        // A down without the up before it (a lost report): finish the old press first.
        if (pointer.down) Release(pointer, pointer.position);
        pointer.down = true;
        pointer.position = pointer.pressPosition = event.position;
        GameObject* hit = Raycast(event.position);
        Component* click = nullptr;
        // Only the component is wanted here: Release compares it with the one found when the
        // pointer goes up.
        FindHandler<IPointerClickHandler>(hit, &click);
        pointer.pressed = hit;
        pointer.clickHandler = click;
        if (auto* handler = FindHandler<IPointerDownHandler>(hit))
            handler->OnPointerDown(MakeData(pointer.id, event.position, event.position, event.position));
        break;
    }
    case PointerEvent::Move: {
        pointer.position = event.position;
        // A hovering mouse has its position updated for IsPointerOverUI, then stops here.
        if (!pointer.down) break;
        const PointerEventData data = MakeData(pointer.id, event.position, pointer.pressPosition, previous);
        if (auto* handler = FindHandler<IPointerMoveHandler>(Raycast(event.position)))
            handler->OnPointerMove(data);
        // Climbs from the object that was pressed, not the one under the pointer, so a drag
        // continues after the pointer has left it.
        if (auto* handler = FindHandler<IDragHandler>(pointer.pressed.Get())) handler->OnDrag(data);
        break;
    }
    case PointerEvent::Up:
        // An up without a press just updates the position and calls no handler.
        if (pointer.down) Release(pointer, event.position);
        pointer.position = event.position;
        break;
    }
    // A lifted finger is gone; only the mouse keeps a position between presses.
    std::erase_if(_pointers, [](const Pointer& p) { return !p.down && p.id != kMousePointer; });
}

void EventSystem::Release(Pointer& pointer, glm::vec2 position) {
    const glm::vec2 previous = pointer.position;
    const PointerEventData data = MakeData(pointer.id, position, pointer.pressPosition, previous);
    // Local copies, because the record is reset before any handler runs; the press is then already
    // over if a handler causes further pointer work.
    const Ref<GameObject> pressed = pointer.pressed;
    const Ref<Component> clickHandler = pointer.clickHandler;
    pointer.down = false;
    pointer.position = position;
    pointer.pressed = nullptr;
    pointer.clickHandler = nullptr;

    if (auto* handler = FindHandler<IPointerUpHandler>(pressed.Get())) handler->OnPointerUp(data);
    Component* over = nullptr;
    // Searched after the up handler has run, so a click handler that it disabled or covered is no
    // longer found.
    auto* click = FindHandler<IPointerClickHandler>(Raycast(position), &over);
    // Going down on a button's label and up on its image leads to the same Button both times, so
    // it counts as a click; going up over a different button does not.
    if (click && clickHandler && over == clickHandler.Get()) click->OnPointerClick(data);
}

}  // namespace engine
