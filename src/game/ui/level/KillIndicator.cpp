/*
 * Turns the counter's number of living enemies into the fill of an image. Activation draws the
 * last count and then follows the counter's event; each value is measured against the full size of
 * the level's enemy list, which is read anew every time.
 */
#include "game/ui/level/KillIndicator.h"

#include "game/level/LevelContainer.h"

void KillIndicator::OnCreated() {
    _container = LevelContainer::Instance();
}

void KillIndicator::OnActivated() {
    // Subscribing brings only later counts, so the one already made is fetched here.
    SetFilling(_counter->Value());
    _counter->ChangeValueInCounter.Subscribe(this, &KillIndicator::OnChangeValueInCounter);
}

void KillIndicator::OnDeactivated() {
    // On unloading the main scene the counter may already be gone.
    if (KillCounter* counter = _counter.Get())
        counter->ChangeValueInCounter.Unsubscribe(this, &KillIndicator::OnChangeValueInCounter);
}

void KillIndicator::SetFilling(int value) {
    const LevelContainer* container = _container.Get();
    const LevelPrefab* level = container ? container->Level() : nullptr;
    const NPCContainer* npc = level ? level->NPCContainer() : nullptr;
    // With 4 enemies listed and 1 alive the fill is (4 - 1) / 4 = 0.75; the float type avoids
    // integer division.
    const auto n = npc ? static_cast<float>(npc->NPC().size()) : 0.0f;
    if (engine::Image* image = _indicator.Get())
        image->SetFillAmount(n > 0.0f ? (n - static_cast<float>(value)) / n : 1.0f);
}

void KillIndicator::OnChangeValueInCounter(int value) {
    SetFilling(value);
}

INK_REGISTER(KillIndicator)

void KillIndicator::Reflect(engine::FieldList<KillIndicator>& f) {
    f.Add("_counter", &KillIndicator::_counter).Add("_indicator", &KillIndicator::_indicator);
}
