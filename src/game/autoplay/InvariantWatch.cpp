/*
 * Gathers the facts of a frame once and puts them to each rule in turn, stopping at the first that
 * objects.
 */
#include "game/autoplay/InvariantWatch.h"

#include "game/autoplay/DeadEnemyStaysDown.h"
#include "game/autoplay/DeadHeroNeverRuns.h"
#include "game/autoplay/HeroInsideLevel.h"
#include "game/autoplay/InkWithinLevel.h"
#include "game/autoplay/NoErrorLogged.h"
#include "game/autoplay/PlayerCanActAgain.h"
#include "game/autoplay/PlayerFilesValid.h"
#include "game/autoplay/StrokesDraw.h"
#include "game/autoplay/WinFollowsLastDeath.h"

// The order decides which rule is named when several break in one frame: a logged error comes
// before the rest.
InvariantWatch::InvariantWatch() {
    _rules.push_back(std::make_unique<NoErrorLogged>());
    _rules.push_back(std::make_unique<InkWithinLevel>());
    _rules.push_back(std::make_unique<HeroInsideLevel>());
    _rules.push_back(std::make_unique<DeadHeroNeverRuns>());
    _rules.push_back(std::make_unique<PlayerCanActAgain>());
    _rules.push_back(std::make_unique<StrokesDraw>());
    _rules.push_back(std::make_unique<DeadEnemyStaysDown>());
    _rules.push_back(std::make_unique<WinFollowsLastDeath>());
    _rules.push_back(std::make_unique<PlayerFilesValid>());
}

std::optional<engine::InvariantBreak> InvariantWatch::Frame(long frame) {
    PlayFacts::Gather(frame, _facts);
    // Rules after a broken one are not called for this frame, so those that keep state miss its
    // facts.
    for (const auto& rule : _rules)
        if (auto detail = rule->Check(_facts))
            return engine::InvariantBreak{std::string(rule->Name()), frame, *detail};
    return std::nullopt;
}

// No facts are gathered here, as the world is already shut down.
std::optional<engine::InvariantBreak> InvariantWatch::End(long frames) {
    for (const auto& rule : _rules)
        if (auto detail = rule->CheckAtEnd())
            return engine::InvariantBreak{std::string(rule->Name()), frames, *detail};
    return std::nullopt;
}
