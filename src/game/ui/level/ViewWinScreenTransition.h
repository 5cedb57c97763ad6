#pragma once

#include <vector>

#include "game/foundation/Transition.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/LevelContainer.h"
#include "platform/core/Ref.h"

/// Into the win screen once every enemy of the level is at or below zero health. A level without
/// enemies is won as soon as this transition is live.
class ViewWinScreenTransition : public StateMachines::Transition {
    INK_OBJECT(ViewWinScreenTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewWinScreenTransition>& f);

    /// No enemy of `npc` has health above zero; true for an empty list.
    static bool CheckHealthNPC(const std::vector<engine::Ref<NPCPrefab>>& npc);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SubscribeEvents(const std::vector<engine::Ref<NPCPrefab>>& npc);
    void UnsubscribeEvents(const std::vector<engine::Ref<NPCPrefab>>& npc);
    void OnChangeValueHealth(float health);
    const std::vector<engine::Ref<NPCPrefab>>& Enemies() const;

    engine::Ref<LevelContainer> _container;
};
