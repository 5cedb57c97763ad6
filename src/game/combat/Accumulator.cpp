/*
 * Adds up frame time scaled by the humanoid's flow and raises Charged while the sum exceeds the
 * recovery time.
 */
#include "game/combat/Accumulator.h"

#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/Time.h"

void Accumulator::Ravage() {
    _time = 0.0f;
    _isCharged = false;
}

void Accumulator::OnFrame() {
    const Humanoid* humanoid = _humanoid.Get();
    if (!humanoid) return;
    // At time scale 0.5 a recovery time of 2 takes just over 4 seconds of frame time; at 0 the
    // charge stands still.
    _time += engine::Time::DeltaTime() * PhysicalEnvironment::GetFlow(humanoid->PhysicalFlow()).TimeScale;
    // Strictly past the recovery time: at exactly that age it is still recharging.
    if (_recoveryTime < _time) {
        _isCharged = true;
        // Raised after the flag is set, so a handler that calls Ravage leaves the accumulator
        // empty.
        Charged.Raise();
    } else {
        _isCharged = false;
    }
}

INK_REGISTER(Accumulator)

void Accumulator::Reflect(engine::FieldList<Accumulator>& f) {
    f.Add("_humanoid", &Accumulator::_humanoid)
        .Add("_recoveryTime", &Accumulator::_recoveryTime)
        .Add("_isCharged", &Accumulator::_isCharged, engine::CopiedOnly)
        .Add("_time", &Accumulator::_time, engine::CopiedOnly);
}
