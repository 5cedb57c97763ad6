#pragma once

#include "game/audio/Music.h"
#include "game/audio/MusicPlaylist.h"
#include "game/foundation/State.h"
#include "game/ui/ScreenFadeSpeed.h"
#include "platform/core/Ref.h"

/// A state of the screen flow that shows one window: as it becomes current the window fades in and
/// the music switches to the window's playlist (a random track first); as it stops being current the
/// window fades out. `Screen` is the window's class, so scene data must name a window of it. The win
/// and defeat states start the music before the fade.
template <class Screen>
class ViewScreenState : public StateMachines::State {
    INK_TEMPLATE_OBJECT(ViewScreenState<Screen>, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewScreenState>& f) {
        f.Add("_screen", &ViewScreenState::_screen, engine::Required)
            .Add("_music", &ViewScreenState::_music, engine::Required)
            .Add("_playlist", &ViewScreenState::_playlist);
    }

    /// Switches the music to this screen's playlist, a random track first.
    void SetPlaylist() { _music->PlayNewPlaylist(_playlist.Get(), true); }

protected:
    void OnActivated() override {
        OpenScreen();
        SetPlaylist();
    }
    void OnDeactivated() override {
        // On unloading the main scene the screen may already be gone.
        if (Screen* screen = _screen.Get()) screen->Close(ScreenFadeSpeed);
    }

    void OpenScreen() { _screen->Open(ScreenFadeSpeed); }

private:
    engine::Ref<Screen> _screen;
    engine::Ref<Music> _music;
    engine::Ref<MusicPlaylist> _playlist;
};
