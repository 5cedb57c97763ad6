/*
 * Decides once, from the ink's flow, which pickup rule applies, then hands trigger contacts to it.
 * The rule judges the contact and raises TriggerWorked, which is passed on as CharacterTookBonus.
 * The rule must exist before activation, because that is when its event is subscribed to.
 */
#include "game/bonuses/ink/InkBody.h"

#include "game/bonuses/ink/InkBodyInPrimaryFlow.h"
#include "game/bonuses/ink/InkBodyInSecondaryFlow.h"

namespace Bonuses::Ink {

void InkBody::OnCreated() {
    _body = SubscriptonBonusBody();
}

std::unique_ptr<BonusBody> InkBody::SubscriptonBonusBody() {
    const InkPrefab* ink = _ink.Get();
    if (!ink) return nullptr;
    switch (ink->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<InkBodyInSecondaryFlow>();
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<InkBodyInPrimaryFlow>(AssetProvider());
    default:
        return nullptr;
    }
}

void InkBody::OnActivated() {
    if (_body) _body->TriggerWorked.Subscribe(this, &InkBody::OnTriggerWorked);
}

void InkBody::OnDeactivated() {
    if (_body) _body->TriggerWorked.Unsubscribe(this, &InkBody::OnTriggerWorked);
}

void InkBody::OnTriggerEnter(engine::Collider& other) {
    // A bonus without an ink reference or with another flow has no rule, so touching it does
    // nothing.
    if (_body && _ink) _body->Trigger(*_ink, other);
}

void InkBody::OnTriggerWorked() {
    CharacterTookBonus.Raise();
}

}  // namespace Bonuses::Ink

INK_REGISTER(Bonuses::Ink::InkBody)

void Bonuses::Ink::InkBody::Reflect(engine::FieldList<InkBody>& f) {
    f.Add("_ink", &InkBody::_ink);
}
