#pragma once

#include "game/bonuses/ink/InkBody.h"
#include "game/foundation/IOutputTheSound.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Bonuses::Ink {

/// A taken bonus asks for its sound, shrinks to nothing and is then destroyed; the preview bonus
/// too, so the preview shows it gone.
class InkDestroy : public engine::Component, public IOutputTheSound {
    INK_OBJECT(InkDestroy, engine::Component)

public:
    static void Reflect(engine::FieldList<InkDestroy>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnCharacterTookBonus();

    engine::Ref<InkBody> _body;
    engine::AnimationCurve _curve;
    float _speed = 1.0f;
};

}  // namespace Bonuses::Ink
