#pragma once

#include "game/foundation/Transition.h"
#include "game/level/CharacterContainer.h"
#include "game/path/PointsContainer.h"
#include "game/ui/ButtonPlay.h"
#include "platform/core/Ref.h"

/// Into the drawing screen: from the menu when Play is clicked, and back from a run when the hero's
/// points are cleared at the end of its path.
class ViewDrawingScreenTransition : public StateMachines::Transition {
    INK_OBJECT(ViewDrawingScreenTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewDrawingScreenTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnClearContainer();
    void OnClickButton();

    engine::Ref<CharacterContainer> _characterContainer;
    engine::Ref<ButtonPlay> _button;
    // The list listened to, so it can be left even once the hero is gone (the scene unloading).
    engine::Ref<PointsContainer> _points;
};
