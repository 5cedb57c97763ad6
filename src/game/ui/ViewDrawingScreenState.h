#pragma once

#include "game/audio/Music.h"
#include "game/audio/MusicPlaylist.h"
#include "game/foundation/State.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// The drawing screen, with the game music; coming back from a run keeps the track playing.
class ViewDrawingScreenState : public StateMachines::State {
    INK_OBJECT(ViewDrawingScreenState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewDrawingScreenState>& f);

    /// Switches the music to this screen's playlist, a random track first.
    void SetPlaylist();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<DrawingScreen> _screen;
    engine::Ref<Music> _music;
    engine::Ref<MusicPlaylist> _playlist;
};
