#pragma once

#include "game/audio/Music.h"
#include "game/foundation/IOutputTheSound.h"
#include "game/foundation/State.h"
#include "game/picture/PostProsessing.h"
#include "platform/core/Ref.h"
#include "platform/render/VolumeProfile.h"

namespace StateMachines::PostProsessing::State {

/// The look while the player draws: blended in with a sound, the music lowered until drawing ends.
class ViewPostProsessingInDrawState : public StateMachines::State, public IOutputTheSound {
    INK_OBJECT(ViewPostProsessingInDrawState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewPostProsessingInDrawState>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<PostProsessing> _postProsessing;
    engine::Ref<engine::VolumeProfile> _profile;
    engine::Ref<Music> _music;
    float _speedChange = 1.0f;
    float _musicVolume = 0.3f;
};

}  // namespace StateMachines::PostProsessing::State
