#pragma once

#include "platform/core/Component.h"

/// Removes its scene object a fixed time after the object first comes to life (spent effects,
/// messages).
class AutomaticDestroy : public engine::Component {
    INK_OBJECT(AutomaticDestroy, engine::Component)

public:
    static void Reflect(engine::FieldList<AutomaticDestroy>& f);

protected:
    void OnCreated() override;

private:
    /// Seconds of game time.
    float _lifeTime = 0.0f;
};
