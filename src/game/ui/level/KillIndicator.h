#pragma once

#include "game/ui/level/KillCounter.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class LevelContainer;

/// A gauge that fills as the level's enemies die: empty with all of them alive, full with none.
class KillIndicator : public engine::Component {
    INK_OBJECT(KillIndicator, engine::Component)

public:
    static void Reflect(engine::FieldList<KillIndicator>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// The dead share of all the level's enemies, living or dead, for `value` still alive. A level
    /// without enemies has nothing left to kill, so its gauge is full.
    void SetFilling(int value);
    void OnChangeValueInCounter(int value);

    engine::Ref<KillCounter> _counter;
    engine::Ref<engine::Image> _indicator;
    engine::Ref<LevelContainer> _container;
};
