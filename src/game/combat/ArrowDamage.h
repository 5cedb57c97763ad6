#pragma once

#include <string>

#include "game/combat/Arrow.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Hurts the damage receiver the arrow touches when it carries the target tag (the hero's body,
/// unless data names another); anything else it touches is left unhurt.
class ArrowDamage : public engine::Component {
    INK_OBJECT(ArrowDamage, engine::Component)

public:
    static void Reflect(engine::FieldList<ArrowDamage>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnCillision(engine::Collider& collider);

    engine::Ref<Arrow> _arrow;
    std::string _targetTag = "Character";
    float _damage = 0.0f;
};
