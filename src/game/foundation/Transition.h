#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace StateMachines {

class State;

/// One way out of a state. While active it sets Need when it wants its machine to move to
/// TargetState; the machine looks at it once per frame, after all per-frame work.
class Transition : public engine::Component {
    INK_OBJECT(Transition, engine::Component)

public:
    static void Reflect(engine::FieldList<Transition>& f);

    State* TargetState() const { return _targetState.Get(); }
    bool Need() const { return _need; }

protected:
    void SetNeed(bool need) { _need = need; }

    /// A transition starts each stay of its state quiet. Subclasses that keep their previous Need
    /// across reactivation override this without calling it.
    void OnActivated() override { _need = false; }

private:
    engine::Ref<State> _targetState;
    bool _need = false;
};

}  // namespace StateMachines
