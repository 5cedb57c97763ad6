#pragma once

#include "platform/core/Component.h"

/// Marks the root object of a level's template; the template's name is also the level scene's name.
class LevelPrefab : public engine::Component {
    INK_OBJECT(LevelPrefab, engine::Component)
};
