/*
 * Requests the drawing look on a touch. The handler is subscribed on activation and removed on
 * deactivation, so a touch counts only while the transition is active.
 */
#include "game/picture/ViewPostProsessingInDrawTransition.h"

namespace StateMachines::PostProsessing::Transition {

void ViewPostProsessingInDrawTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // The screen and its start area are used unchecked here, so both must exist before the
    // transition is activated.
    _screen->InputRange()->TouchDown.Subscribe(this, &ViewPostProsessingInDrawTransition::OnTouchDown);
}

void ViewPostProsessingInDrawTransition::OnDeactivated() {
    // On unloading the main scene the screen may already be gone.
    if (DrawingScreen* screen = _screen.Get())
        if (UITouchArea* range = screen->InputRange())
            range->TouchDown.Unsubscribe(this, &ViewPostProsessingInDrawTransition::OnTouchDown);
}

// The position is ignored: a touch anywhere on the area is enough.
void ViewPostProsessingInDrawTransition::OnTouchDown(const glm::vec3&) {
    SetNeed(true);
}

}  // namespace StateMachines::PostProsessing::Transition

INK_REGISTER(StateMachines::PostProsessing::Transition::ViewPostProsessingInDrawTransition)

void StateMachines::PostProsessing::Transition::ViewPostProsessingInDrawTransition::Reflect(
    engine::FieldList<ViewPostProsessingInDrawTransition>& f) {
    f.Add("_screen", &ViewPostProsessingInDrawTransition::_screen);
}
