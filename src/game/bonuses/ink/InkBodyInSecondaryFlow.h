#pragma once

#include "game/bonuses/ink/BonusBody.h"

namespace Bonuses::Ink {

/// The preview bonus: taken by the preview hero as the real one would be, so it disappears in the
/// preview, but it gives no ink.
class InkBodyInSecondaryFlow : public BonusBody {
public:
    void Trigger(const Bonus& bonus, const engine::Collider& collider) override;
};

}  // namespace Bonuses::Ink
