/*
 * Tops up the hero's ink when the hero's body touches the bonus, then reports the pickup. The
 * ceiling is read once at construction, while the ink container is looked up afresh on each touch.
 */
#include "game/bonuses/ink/InkBodyInPrimaryFlow.h"

#include <algorithm>

#include "game/bonuses/ink/Bonus.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/InkContainer.h"
#include "game/level/CharacterContainer.h"
#include "game/level/Level.h"
#include "game/level/UserGameData.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace Bonuses::Ink {

InkBodyInPrimaryFlow::InkBodyInPrimaryFlow(AssetProvider provider) : _provider(provider) {
    // Without user data or a last level the ceiling stays 0.
    if (const UserGameData* data = _provider.UserGameData())
        if (const Level* level = data->GetLastLevel()) _maxInk = level->Ink();
}

void InkBodyInPrimaryFlow::Trigger(const Bonus& bonus, const engine::Collider& collider) {
    if (!IsHeroBody(collider)) return;
    // Passing IsHeroBody is not enough: a body on the Shadow layer leaves before ink or event.
    if (collider.GetGameObject().Layer() == engine::World::Current().Settings().NameToLayer(Shadow)) return;
    AddingInk(bonus);
    TriggerWorked.Raise();
}

void InkBodyInPrimaryFlow::AddingInk(const Bonus& bonus) const {
    const CharacterContainer* heroes = CharacterContainer::Instance();
    const CharacterPrefab* hero = heroes ? heroes->Character() : nullptr;
    InkContainer* ink = hero && hero->Body() ? hero->Body()->InkContainer() : nullptr;
    if (!ink) return;
    // With a ceiling of 10, a value of 4 and 8 in hand, 12 is cut to 10.
    ink->SetInk(std::clamp(bonus.Value() + ink->Ink(), 0.0f, _maxInk));
}

}  // namespace Bonuses::Ink
