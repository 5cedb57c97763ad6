#pragma once

#include "game/audio/Music.h"
#include "game/foundation/IOutputTheSound.h"
#include "game/picture/ViewPostProsessingState.h"
#include "platform/core/Ref.h"

namespace StateMachines::PostProsessing::State {

/// The look while the player draws: blended in with a sound, the music lowered until drawing ends.
class ViewPostProsessingInDrawState : public ViewPostProsessingState, public IOutputTheSound {
    INK_OBJECT(ViewPostProsessingInDrawState, ViewPostProsessingState)

public:
    static void Reflect(engine::FieldList<ViewPostProsessingInDrawState>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<Music> _music;
    float _musicVolume = 0.3f;
};

}  // namespace StateMachines::PostProsessing::State
