#pragma once

#include <cstddef>
#include <vector>

#include "game/foundation/AssetProvider.h"
#include "game/foundation/IOutputTheSound.h"
#include "game/level/Level.h"
#include "game/ui/UIButton.h"
#include "platform/core/Ref.h"

/// The win screen's way on: reports the completed level, records it as passed and loads the main
/// scene again, which generates the level that is now current.
class ButtonNextLevel : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonNextLevel, UIButton)

public:
    /// Number of leading levels that stay passed once the last level is completed; play then cycles
    /// through the levels after them.
    static constexpr std::size_t KeptPassedLevels = 6;

    /// Clears the passed flag of every level after the first KeptPassedLevels.
    static void ResetLevelProgress(const std::vector<engine::Ref<Level>>& levels);

protected:
    /// Clicks like every other button, then reports, records and reloads.
    void OnClickButton() override;

private:
    void InitAppEvent();
    void MarkPassedLevel();
    static void ReloadCurrentScene();

    AssetProvider _provider;
};
