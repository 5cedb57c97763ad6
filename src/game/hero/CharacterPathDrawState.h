#pragma once

#include <memory>

#include "game/foundation/IState.h"
#include "game/foundation/State.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

/// The hero's drawing: while current, finger moves on the drawing window become the hero's path. The
/// real hero draws; its preview copy only shows itself where the finger is.
class CharacterPathDrawState : public StateMachines::State {
    INK_OBJECT(CharacterPathDrawState, StateMachines::State)

public:
    /// Shortest path worth running, in world units; the screen flow compares with the same length.
    static constexpr float BufferZone = 0.2f;

    static void Reflect(engine::FieldList<CharacterPathDrawState>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<IState> RegisterPathDrawState();

    engine::Ref<CharacterPrefab> _character;
    std::unique_ptr<IState> _state;
};

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
