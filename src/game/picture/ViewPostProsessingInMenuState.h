#pragma once

#include "game/picture/ViewPostProsessingState.h"

namespace StateMachines::PostProsessing::State {

/// The look in the menu, blended in as the state becomes current.
class ViewPostProsessingInMenuState : public ViewPostProsessingState {
    INK_OBJECT(ViewPostProsessingInMenuState, ViewPostProsessingState)
};

}  // namespace StateMachines::PostProsessing::State
