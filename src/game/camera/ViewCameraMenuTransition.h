#pragma once

#include "game/foundation/Transition.h"
#include "game/level/GenerateEnvironment.h"
#include "platform/core/Ref.h"

/// Into the menu view once the level has been generated.
///
/// Its handler stays subscribed when it is deactivated: the level is generated once per scene, so
/// the menu view is entered once.
class ViewCameraMenuTransition : public StateMachines::Transition {
    INK_OBJECT(ViewCameraMenuTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewCameraMenuTransition>& f);

protected:
    void OnActivated() override;
    void OnDestroyed() override;

private:
    void OnEndGenerate();

    engine::Ref<GenerateEnvironment> _generator;
    // One subscription serves every stay: a second one would only set Need again.
    bool _subscribed = false;
};
