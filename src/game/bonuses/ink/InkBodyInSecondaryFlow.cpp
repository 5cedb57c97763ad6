/*
 * Raises TriggerWorked for a hero body and leaves the bonus unread.
 */
#include "game/bonuses/ink/InkBodyInSecondaryFlow.h"

namespace Bonuses::Ink {

void InkBodyInSecondaryFlow::Trigger(const Bonus&, const engine::Collider& collider) {
    if (IsHeroBody(collider)) TriggerWorked.Raise();
}

}  // namespace Bonuses::Ink
