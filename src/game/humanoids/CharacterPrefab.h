#pragma once

#include "platform/core/Component.h"

/// Marks the root object of a hero's template, the object the level generator spawns.
class CharacterPrefab : public engine::Component {
    INK_OBJECT(CharacterPrefab, engine::Component)
};
