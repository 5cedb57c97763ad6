#pragma once

#include "game/humanoids/Humanoid.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

/// Paces a shooting enemy's shots: it charges `_recoveryTime` seconds of the enemy's flow time after
/// it was last emptied, then says so every frame until it is emptied again. A preview copy of the
/// enemy goes on with the real one's charge.
class Accumulator : public engine::Component {
    INK_OBJECT(Accumulator, engine::Component)

public:
    static void Reflect(engine::FieldList<Accumulator>& f);

    /// Raised on every frame the accumulator is charged.
    engine::Event<void()> Charged;

    bool IsCharged() const { return _isCharged; }
    void SetIsCharged(bool isCharged) { _isCharged = isCharged; }
    /// Empties the accumulator: the next charge comes `_recoveryTime` seconds of flow time later.
    void Ravage();

protected:
    void OnFrame() override;

private:
    engine::Ref<Humanoid> _humanoid;
    float _recoveryTime = 0.0f;
    bool _isCharged = false;
    float _time = 0.0f;
};
