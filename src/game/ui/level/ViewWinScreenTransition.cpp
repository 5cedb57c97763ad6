/*
 * Decides the win by looking through the whole enemy list again at each health change, instead of
 * counting deaths, so repeated reports for one enemy cannot upset the result. Activation makes the
 * same check once, then listens to every enemy that still exists.
 */
#include "game/ui/level/ViewWinScreenTransition.h"

namespace {

// Null when the enemy is gone; callers skip it, so a vanished enemy does not hold up the win.
HealthContainer* HealthOf(const engine::Ref<NPCPrefab>& enemy) {
    const NPCPrefab* npc = enemy.Get();
    return npc ? npc->Body()->HealthContainer() : nullptr;
}

}  // namespace

// Healths of 0, -5 and 10 give false because of the 10; 0, -5 and a vanished enemy give true.
bool ViewWinScreenTransition::CheckHealthNPC(const std::vector<engine::Ref<NPCPrefab>>& npc) {
    for (const engine::Ref<NPCPrefab>& enemy : npc)
        if (const HealthContainer* health = HealthOf(enemy); health && health->Health() > 0.0f) return false;
    return true;
}

void ViewWinScreenTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    const std::vector<engine::Ref<NPCPrefab>>& npc = Enemies();
    SetNeed(CheckHealthNPC(npc));
    SubscribeEvents(npc);
}

void ViewWinScreenTransition::OnDeactivated() {
    // On unloading the main scene the level may already be gone, and its enemies with it.
    const LevelContainer* container = _container.Get();
    // Enemies() reads through both the container and its level, so both are tested before the
    // call.
    if (container && container->Level()) UnsubscribeEvents(Enemies());
}

void ViewWinScreenTransition::SubscribeEvents(const std::vector<engine::Ref<NPCPrefab>>& npc) {
    for (const engine::Ref<NPCPrefab>& enemy : npc)
        if (HealthContainer* health = HealthOf(enemy))
            health->ChangeValueHealth.Subscribe(this, &ViewWinScreenTransition::OnChangeValueHealth);
}

void ViewWinScreenTransition::UnsubscribeEvents(const std::vector<engine::Ref<NPCPrefab>>& npc) {
    for (const engine::Ref<NPCPrefab>& enemy : npc)
        if (HealthContainer* health = HealthOf(enemy))
            health->ChangeValueHealth.Unsubscribe(this, &ViewWinScreenTransition::OnChangeValueHealth);
}

void ViewWinScreenTransition::OnChangeValueHealth(float) {
    // Once won, a later change (a body hit again after death) does not take the win back.
    if (CheckHealthNPC(Enemies())) SetNeed(true);
}

// Needs a live container with a level loaded; neither is checked here.
const std::vector<engine::Ref<NPCPrefab>>& ViewWinScreenTransition::Enemies() const {
    return _container->Level()->NPCContainer()->NPC();
}

INK_REGISTER(ViewWinScreenTransition)

void ViewWinScreenTransition::Reflect(engine::FieldList<ViewWinScreenTransition>& f) {
    f.Add("_container", &ViewWinScreenTransition::_container);
}
