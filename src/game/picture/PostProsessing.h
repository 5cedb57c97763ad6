#pragma once

#include "game/foundation/StateMachine.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"

namespace StateMachines::PostProsessing {

/// The picture's look: two global post-processing volumes, one holding the current look at full
/// weight, the other taking in a new look while the two cross-fade. Its machine picks the look for
/// the menu, for play and for drawing.
class PostProsessing : public engine::Component {
    INK_OBJECT(PostProsessing, engine::Component)

public:
    static void Reflect(engine::FieldList<PostProsessing>& f);

    /// Cross-fades from the look on screen now to `profile`, complete after about 1 / `speed`
    /// seconds of the main clock. A change under way is dropped where it stands: the new one starts
    /// from the weights it left.
    void ChangeProfile(engine::VolumeProfile* profile, float speed);

protected:
    /// The machine starts here, not on its first frame, so the menu look is chosen before anything
    /// is drawn.
    void OnCreated() override;

private:
    engine::Routine SmoothChange(engine::Ref<engine::VolumeProfile> profile, float speed);
    static void ResetVolume(engine::Volume& volume);

    engine::Ref<::StateMachine> _stateMachine;
    engine::Ref<engine::Volume> _volumeOne;
    engine::Ref<engine::Volume> _volumeTwo;
    engine::RoutineHandle _routine;
};

}  // namespace StateMachines::PostProsessing
