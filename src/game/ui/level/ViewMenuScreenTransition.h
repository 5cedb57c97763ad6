#pragma once

#include "game/foundation/Transition.h"
#include "game/level/GenerateEnvironment.h"
#include "platform/core/Ref.h"

/// Into the menu once the level and the hero exist: every later screen reads them.
class ViewMenuScreenTransition : public StateMachines::Transition {
    INK_OBJECT(ViewMenuScreenTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewMenuScreenTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnEndGenerate();

    engine::Ref<GenerateEnvironment> _generator;
};
