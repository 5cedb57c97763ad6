#pragma once

#include "game/bonuses/ink/BonusBody.h"
#include "game/foundation/AssetProvider.h"

namespace Bonuses::Ink {

/// The real bonus: the real hero touching it gets its value in ink, never more than the level
/// starts with and never less than none; the preview hero gets nothing from it.
class InkBodyInPrimaryFlow : public BonusBody {
public:
    static constexpr const char* Character = "Character";
    static constexpr const char* Shadow = "Shadow";

    /// The ceiling is the current level's ink, read now.
    explicit InkBodyInPrimaryFlow(AssetProvider provider);

    void Trigger(const Bonus& bonus, const engine::Collider& collider) override;

private:
    void AddingInk(const Bonus& bonus) const;

    AssetProvider _provider;
    float _maxInk = 0.0f;
};

}  // namespace Bonuses::Ink
