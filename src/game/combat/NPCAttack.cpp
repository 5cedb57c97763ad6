/*
 * Turns weapon touches into damage to the hero. Animation events open and close the attack through
 * `_isAttack`, the weapons report their contacts through WeaponCollision, and a contact counts
 * only if ReadyToAttack agrees at that moment. The weapons are switched on at the first frame and
 * off by DisableWeapons.
 */
#include "game/combat/NPCAttack.h"

#include "game/foundation/AnimatorExtension.h"
#include "game/foundation/ColliderExtension.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/IDamageable.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "platform/anim/AnimationEvents.h"

namespace {
// The `&&` registers "EndAttack" only if registering "StartAttack" returned true.
const bool attackEventsRegistered =
    engine::AnimationEvents::Register<NPCAttack>("StartAttack", &NPCAttack::StartAttack) &&
    engine::AnimationEvents::Register<NPCAttack>("EndAttack", &NPCAttack::FinishAttack);
}  // namespace

void NPCAttack::Reflect(engine::FieldList<NPCAttack>& f) {
    f.Add("_npc", &NPCAttack::_npc).Add("_weapons", &NPCAttack::_weapons);
}

void NPCAttack::DisableWeapons() {
    // A later "StartAttack" event can set the flag again; the disabled triggers are what keeps the
    // enemy disarmed.
    _isAttack = false;
    for (const engine::Ref<Weapon>& weapon : _weapons)
        if (Weapon* each = weapon.Get()) each->DisableTrigger();
}

void NPCAttack::OnCreated() {
    // Subscribed from creation to destruction, not by activation, so contacts outside an attack do
    // arrive and ReadyToAttack has to drop them.
    for (const engine::Ref<Weapon>& weapon : _weapons)
        if (Weapon* each = weapon.Get()) each->WeaponCollision.Subscribe(this, &NPCAttack::OnWeaponCollision);
}

void NPCAttack::OnFirstFrame() {
    EnableWeapons();
}

void NPCAttack::OnDestroyed() {
    for (const engine::Ref<Weapon>& weapon : _weapons)
        if (Weapon* each = weapon.Get())
            each->WeaponCollision.Unsubscribe(this, &NPCAttack::OnWeaponCollision);
}

void NPCAttack::EnableWeapons() {
    for (const engine::Ref<Weapon>& weapon : _weapons)
        if (Weapon* each = weapon.Get()) each->EnableTrigger();
}

bool NPCAttack::ReadyToAttack() const {
    if (!_isAttack) return false;
    const NPCPrefab* npc = _npc.Get();
    if (!npc || npc->PhysicalFlow() == PhysicalEnvironment::PhysicalFlow::Secondary) return false;
    const Body* body = npc->Body();
    if (!body || !body->Animator() || !AnimatorExtension::CheckPlayingAnimation(*body->Animator(), Attack))
        return false;
    // An enemy without a health container never lands a hit.
    return body->HealthContainer() && body->HealthContainer()->Health() > 0.0f;
}

void NPCAttack::OnWeaponCollision(Weapon& weapon, engine::Collider& other) {
    if (!ReadyToAttack()) return;
    ColliderExtension::HandleComponent<IDamageable>(other, [&](IDamageable& damageable) {
        // Touching something else leaves the attack open, so the same swing can still reach the
        // hero.
        if (damageable.Tag() != Character) return;
        // The real hero is the one hurt, whichever object tagged as the hero was touched. A scene
        // without a hero in the container (a test bench) hurts what was touched.
        const CharacterContainer* container = CharacterContainer::Instance();
        const CharacterPrefab* hero = container ? container->Character() : nullptr;
        if (Body* body = hero ? hero->Body() : nullptr)
            body->ApplyDamage(weapon.Damage());
        else
            damageable.ApplyDamage(weapon.Damage());
        // Closed after the first hit: two weapons of damage 1 touching the hero in one swing take
        // 1, not 2.
        _isAttack = false;
    });
}

INK_REGISTER(NPCAttack)
