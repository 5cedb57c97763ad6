#pragma once

#include "game/audio/Music.h"
#include "game/audio/MusicPlaylist.h"
#include "game/foundation/IOutputTheMusic.h"
#include "game/foundation/State.h"
#include "game/ui/DefeatScreen.h"
#include "platform/core/Ref.h"

/// The defeat screen: its music starts as the screen fades in.
class ViewDefeatScreenState : public StateMachines::State, public IOutputTheMusic {
    INK_OBJECT(ViewDefeatScreenState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewDefeatScreenState>& f);

    /// Switches the music to this screen's playlist, a random track first.
    void SetPlaylist() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<DefeatScreen> _screen;
    engine::Ref<Music> _music;
    engine::Ref<MusicPlaylist> _playlist;
};
