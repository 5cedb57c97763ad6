#pragma once

#include "game/foundation/State.h"
#include "game/picture/PostProsessing.h"
#include "platform/core/Ref.h"
#include "platform/render/VolumeProfile.h"

namespace StateMachines::PostProsessing::State {

/// A look of the post-processing machine: its profile blended in at its speed as the state becomes
/// current. The menu, play and drawing looks are these; the drawing look adds its sound and music.
class ViewPostProsessingState : public StateMachines::State {
    INK_OBJECT(ViewPostProsessingState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewPostProsessingState>& f);

protected:
    /// Subclasses that extend the activation code call this first.
    void OnActivated() override;

private:
    engine::Ref<PostProsessing> _postProsessing;
    engine::Ref<engine::VolumeProfile> _profile;
    float _speedChange = 1.0f;
};

}  // namespace StateMachines::PostProsessing::State
