#pragma once

#include <memory>

#include "game/bonuses/ink/BonusBody.h"
#include "game/bonuses/ink/InkPrefab.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Bonuses::Ink {

/// The pickup trigger of an ink bonus (the trigger collider on its own object): what a touch does
/// depends on the bonus's flow, and every counted touch is announced.
class InkBody : public engine::Component {
    INK_OBJECT(InkBody, engine::Component)

public:
    static void Reflect(engine::FieldList<InkBody>& f);

    /// The bonus was taken; the pickup's sound, shrinking and effect hang on this.
    engine::Event<void()> CharacterTookBonus;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// The real bonus's pickup for a Primary bonus, the preview's for a Secondary one, none else.
    std::unique_ptr<BonusBody> SubscriptonBonusBody();
    void OnTriggerWorked();

    engine::Ref<InkPrefab> _ink;
    std::unique_ptr<BonusBody> _body;
};

}  // namespace Bonuses::Ink
