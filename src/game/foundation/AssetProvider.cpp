#include "game/foundation/AssetProvider.h"

#include "game/foundation/AssetConstants.h"
#include "game/level/UserGameData.h"
#include "game/level/UserProgress.h"
#include "platform/scene/Assets.h"

::UserGameData* AssetProvider::UserGameData() const {
    return engine::Assets::Load<::UserGameData>(AssetConstants::UserGameData);
}

::UserProgress* AssetProvider::UserProgress() const {
    return engine::Assets::Load<::UserProgress>(AssetConstants::UserProgress);
}
