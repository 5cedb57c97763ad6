#pragma once

#include "game/foundation/Transition.h"
#include "game/humanoids/HealthContainer.h"
#include "game/level/CharacterContainer.h"
#include "platform/core/Ref.h"

/// Into the defeat screen once the hero's health is at or below zero.
class ViewDefeatScreenTransition : public StateMachines::Transition {
    INK_OBJECT(ViewDefeatScreenTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewDefeatScreenTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnChangeValueHealth(float health);

    engine::Ref<CharacterContainer> _container;
    // The health listened to; none while a hero that was already dead is watched.
    engine::Ref<HealthContainer> _health;
};
