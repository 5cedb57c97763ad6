#pragma once

#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Ref.h"
#include "platform/scene/Asset.h"

/// One hero the player can play, a shared data asset.
class Character : public engine::Asset {
    INK_OBJECT(Character, engine::Asset)

public:
    static void Reflect(engine::FieldList<Character>& f);

    /// This hero is the one in use.
    bool IsUse() const { return _isUse; }
    void SetIsUse(bool isUse) { _isUse = isUse; }
    /// The hero's template object, copied into each level.
    ::CharacterPrefab* CharacterPrefab() const { return _characterPrefab.Get(); }

private:
    bool _isUse = false;
    engine::Ref<::CharacterPrefab> _characterPrefab;
};
