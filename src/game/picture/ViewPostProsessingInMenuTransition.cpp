/*
 * Marks the transition as needed as soon as it is activated, with no event to wait for.
 */
#include "game/picture/ViewPostProsessingInMenuTransition.h"

namespace StateMachines::PostProsessing::Transition {

void ViewPostProsessingInMenuTransition::OnActivated() {
    SetNeed(true);
}

}  // namespace StateMachines::PostProsessing::Transition

INK_REGISTER(StateMachines::PostProsessing::Transition::ViewPostProsessingInMenuTransition)
