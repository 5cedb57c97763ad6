#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/IPointerClickHandler.h"

namespace engine {

/// The clickable control: raises OnClick when a pointer goes down and up on it while it is
/// interactable. It is hit through a graphic on its object or below it (usually its Image).
class Button final : public Component, public IPointerClickHandler {
    INK_OBJECT(Button, Component)

public:
    Event<void()> OnClick;

    SubscriptionId AddClickListener(std::function<void()> listener) {
        return OnClick.Subscribe(std::move(listener));
    }
    void RemoveClickListener(SubscriptionId id) { OnClick.Unsubscribe(id); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its own flag, active and enabled, and every canvas group above it interactable.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& eventData) override;

    static void Reflect(FieldList<Button>& f);

private:
    bool _interactable = true;
};

}  // namespace engine
