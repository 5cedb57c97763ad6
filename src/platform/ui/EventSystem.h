#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/UIElement.h"

namespace engine {

class Component;
class GameObject;
class InputSystem;

/// Delivers the frame's pointer events to the interface, in the input step of the frame.
///
/// A pointer going down hits the top-most graphic under it whose raycast target is on and whose
/// canvas groups block raycasts (see CanvasRegistry::Collect for the order); the nearest active
/// handler on that object or its parents is told. While it is held, moves go to the move handler
/// under the pointer and to the drag handler of the object it went down on; going up is told to the
/// up handler of the object it went down on, wherever it is then, and is a click when the pointer is
/// over the same click handler it went down on. Moves of a pointer that is not down (a hovering
/// mouse) reach no handler: the game is made for fingers, which do not hover.
class EventSystem final : public WorldSystem {
public:
    int Order() const override { return -50; }  // then the interface delivers them
    EventSystem();

    void Input() override;

    /// Whether the pointer's last reported position is over a graphic that would catch it. A lifted
    /// finger is over nothing; the mouse (pointer 0) stays where it was last seen.
    bool IsPointerOverUI(int pointerId);
    /// The object a pointer at this screen position would hit, or null.
    GameObject* Raycast(glm::vec2 screenPosition);

private:
    struct Pointer {
        int id = 0;
        bool down = false;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<GameObject> pressed;      // the object hit when it went down
        Ref<Component> clickHandler;  // the click handler found from there
    };

    void Handle(const PointerEvent& event);
    void Release(Pointer& pointer, glm::vec2 position);
    Pointer& Find(int id);

    InputSystem& _input;
    std::vector<Pointer> _pointers;
    std::vector<UIElement> _elements;
};

}  // namespace engine
