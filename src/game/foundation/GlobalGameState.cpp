/*
 * Resets the foundation's own state first, then runs the functions that other classes registered
 * through Part, in the order they registered.
 */
#include "game/foundation/GlobalGameState.h"

#include "game/foundation/Game.h"
#include "game/foundation/Pause.h"
#include "game/foundation/PhysicalEnvironment.h"

GlobalGameState::Part::Part(ResetFunction reset) {
    Parts().push_back(reset);
}

void GlobalGameState::Reset() {
    Game::SetState(Game::GameState::Play);
    // The events first, so that putting the flows back tells nobody.
    PhysicalEnvironment::ChangeMainFlow.Clear();
    PhysicalEnvironment::ChangePrimaryFlow.Clear();
    PhysicalEnvironment::ChangeSecondaryFlow.Clear();
    // Must precede the two flow resets, which read it as their step.
    PhysicalEnvironment::DefaultValueFixedDeltaTime = 0.02f;
    PhysicalEnvironment::SetPrimaryFlow({1.0f, PhysicalEnvironment::DefaultValueFixedDeltaTime});
    PhysicalEnvironment::SetSecodaryFlow({1.0f, PhysicalEnvironment::DefaultValueFixedDeltaTime});
    Pause::_primaryFlow = {};
    Pause::_secondaryFlow = {};
    // The layers above keep theirs beside their classes.
    for (ResetFunction reset : Parts()) reset();
}

// The list is built on first use, so a static Part in another source file can register during
// start-up, whichever file is initialised first.
std::vector<GlobalGameState::ResetFunction>& GlobalGameState::Parts() {
    static std::vector<ResetFunction> parts;
    return parts;
}
