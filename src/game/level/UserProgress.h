#pragma once

#include <vector>

#include "game/level/Character.h"
#include "game/level/Level.h"
#include "platform/core/Ref.h"
#include "platform/scene/Asset.h"

/// The ordered lists of all heroes and all levels, a shared data asset ("User/UserProgress").
/// Both lists hold at least one entry; the progress files refer to entries by their position.
class UserProgress : public engine::Asset {
    INK_OBJECT(UserProgress, engine::Asset)

public:
    static void Reflect(engine::FieldList<UserProgress>& f);

    /// All heroes, in a fixed order.
    const std::vector<engine::Ref<Character>>& Characters() const { return _character; }
    /// All levels, in play order.
    const std::vector<engine::Ref<Level>>& Levels() const { return _levels; }

    /// Refuses lists that the rest of the game cannot work with (empty, or with missing entries).
    bool Validate(std::string& error) override;

private:
    std::vector<engine::Ref<Character>> _character;
    std::vector<engine::Ref<Level>> _levels;
};
