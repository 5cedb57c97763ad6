/*
 * Waits for the body's pickup event while active, then asks for the sound and starts the shrinking
 * that ends in the object's destruction.
 */
#include "game/bonuses/ink/InkDestroy.h"

#include "game/foundation/TransformExtension.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"

namespace Bonuses::Ink {

void InkDestroy::OnActivated() {
    if (InkBody* body = _body.Get())
        body->CharacterTookBonus.Subscribe(this, &InkDestroy::OnCharacterTookBonus);
}

void InkDestroy::OnDeactivated() {
    if (InkBody* body = _body.Get())
        body->CharacterTookBonus.Unsubscribe(this, &InkDestroy::OnCharacterTookBonus);
}

void InkDestroy::OnCharacterTookBonus() {
    // Raised before the shrinking starts, while the object is still there at full size.
    OutputtingSound.Raise();
    engine::GameObject* self = &GetGameObject();
    // Destruction sits in the callback, not after this call, because the scaling runs as a routine
    // over time.
    StartRoutine(TransformExtension::Scaling(GetTransform(), glm::vec3(0.0f), _curve, _speed,
                                             [self] { engine::Destroy(self); }));
}

}  // namespace Bonuses::Ink

INK_REGISTER(Bonuses::Ink::InkDestroy)

void Bonuses::Ink::InkDestroy::Reflect(engine::FieldList<InkDestroy>& f) {
    f.Add("_body", &InkDestroy::_body).Add("_curve", &InkDestroy::_curve).Add("_speed", &InkDestroy::_speed);
}
