#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The persistent start-up component: it keeps itself across scene loads, loads the player's progress
/// and settings when it becomes active, and saves them when it is deactivated (which includes the
/// application closing) or the application is paused.
///
/// Only one lives at a time: a newer one destroys the older one's scene object.
class GameBootstrap : public engine::Component {
    INK_OBJECT(GameBootstrap, engine::Component)

protected:
    /// Init: takes over from an older start-up component and persists.
    void OnCreated() override;
    /// Bootstrap: the game plays, and the files are read into the shared assets.
    void OnActivated() override;
    /// Dispose: the shared assets are written to the files.
    void OnDeactivated() override;
    /// Pausing saves as deactivation does (a paused phone app may be killed without notice);
    /// resuming reads nothing, since memory is still the truth.
    void OnApplicationPause(bool paused) override;

private:
    static void LoadData();
    static void SaveData();

    /// The registered start-up component; reads none once that one is destroyed.
    inline static engine::Ref<GameBootstrap> _bootstrap;
};
