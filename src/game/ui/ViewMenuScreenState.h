#pragma once

#include "game/audio/Music.h"
#include "game/audio/MusicPlaylist.h"
#include "game/foundation/IOutputTheMusic.h"
#include "game/foundation/State.h"
#include "game/ui/MenuScreen.h"
#include "platform/core/Ref.h"

/// The menu before play, with the menu music.
class ViewMenuScreenState : public StateMachines::State, public IOutputTheMusic {
    INK_OBJECT(ViewMenuScreenState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewMenuScreenState>& f);

    /// Switches the music to this screen's playlist, a random track first.
    void SetPlaylist() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<MenuScreen> _screen;
    engine::Ref<Music> _music;
    engine::Ref<MusicPlaylist> _playlist;
};
