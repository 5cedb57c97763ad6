#pragma once

#include "game/picture/ViewPostProsessingState.h"

namespace StateMachines::PostProsessing::State {

/// The look while the hero acts, blended in as the state becomes current.
class ViewPostProsessingInGameState : public ViewPostProsessingState {
    INK_OBJECT(ViewPostProsessingInGameState, ViewPostProsessingState)
};

}  // namespace StateMachines::PostProsessing::State
