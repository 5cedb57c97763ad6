#include "game/foundation/WaitingParameters.h"

#include "game/foundation/Transition.h"

void WaitingParameters::Reflect(engine::FieldList<WaitingParameters>& f) {
    f.Add("_waitingTime", &WaitingParameters::_waitingTime)
        // Filled by the WaitingState when created. A copy made in the middle of a wait must keep it:
        // its WaitingState's own list is the in-waiting set at that moment.
        .Add("_transitions", &WaitingParameters::_transitions, engine::CopiedOnly);
}

INK_REGISTER(WaitingParameters)
