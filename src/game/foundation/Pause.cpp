#include "game/foundation/Pause.h"

#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"

void Pause::Enable() {
    // A second pause would save the frozen {0, 0} flows over the real ones and resume into a
    // stopped world.
    if (Game::State() == Game::GameState::Pause) return;
    // The state changes first so that shadow objects hearing the flow events only re-time their
    // animators instead of showing or destroying preview copies.
    Game::SetState(Game::GameState::Pause);
    _primaryFlow = PhysicalEnvironment::PrimaryFlow();
    _secondaryFlow = PhysicalEnvironment::SecodaryFlow();
    PhysicalEnvironment::SetPrimaryFlow({0.0f, 0.0f});
    PhysicalEnvironment::SetSecodaryFlow({0.0f, 0.0f});
}

void Pause::Disable() {
    // Resuming a game that is not paused would write stale saved flows over the running ones.
    if (Game::State() != Game::GameState::Pause) return;
    PhysicalEnvironment::SetPrimaryFlow(_primaryFlow);
    PhysicalEnvironment::SetSecodaryFlow(_secondaryFlow);
    Game::SetState(Game::GameState::Play);
}
