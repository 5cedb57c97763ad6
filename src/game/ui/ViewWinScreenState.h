#pragma once

#include "game/audio/Music.h"
#include "game/audio/MusicPlaylist.h"
#include "game/foundation/State.h"
#include "game/ui/WinScreen.h"
#include "platform/core/Ref.h"

/// The win screen: its music starts as the screen fades in.
class ViewWinScreenState : public StateMachines::State {
    INK_OBJECT(ViewWinScreenState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewWinScreenState>& f);

    /// Switches the music to this screen's playlist, a random track first.
    void SetPlaylist();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<WinScreen> _screen;
    engine::Ref<Music> _music;
    engine::Ref<MusicPlaylist> _playlist;
};
