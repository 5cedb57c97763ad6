#pragma once

#include "game/flows/shadow/Shadow.h"
#include "game/foundation/StateMachine.h"
#include "game/humanoids/Body.h"
#include "platform/core/Ref.h"

/// The root of the hero and of every enemy: a flow-aware object (it carries a flow tag and gets a
/// preview copy while the world is slowed) that knows its behaviour machine and its body.
class Humanoid : public Shadow<Humanoid> {
    INK_OBJECT(Humanoid, Shadow<Humanoid>)

public:
    static void Reflect(engine::FieldList<Humanoid>& f);

    /// The behaviour machine: a CharacterStateMachine for the hero, an NPCStateMachine for an enemy.
    ::StateMachine* StateMachine() const { return _stateMachine.Get(); }
    ::Body* Body() const { return _body.Get(); }

protected:
    // Only the hero and the enemy are humanoids of their own.
    Humanoid() = default;

private:
    engine::Ref<::StateMachine> _stateMachine;
    engine::Ref<::Body> _body;
};
