/*
 * Connects the engine's session interface to the game: it lists and picks levels, drives the bot
 * or the random player, checks the rules and reports the result. StartInLevel changes the player's
 * passed flags for the run and Finish puts them back, so the two belong together. The chaos player
 * and the watch exist only after StartChaos and StartWatch; until then ChaosTurn and Watch do
 * nothing. EndWatch drops the watch, and Finish drops the players and strokes.
 */
#include "game/autoplay/PlaySession.h"

#include "game/autoplay/PlayFacts.h"

#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/HealthContainer.h"
#include "game/humanoids/InkContainer.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/Level.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelPrefab.h"
#include "game/level/NPCContainer.h"
#include "game/level/ProgressDataSystem.h"
#include "game/level/UserProgress.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/scene/Assets.h"

namespace {

// Defined ahead of g_registered, as variables of one file are initialised in order: the session
// exists before it is registered.
PlaySession g_session;
// Linking the game is what gives the application its levels, its summary and its bot.
const bool g_registered = (engine::GameSession::Register(g_session), true);

}  // namespace

UserProgress* PlaySession::Progress() {
    return engine::Assets::Load<UserProgress>(ProgressDataSystem::PathToUserProgress);
}

std::vector<std::string> PlaySession::LevelNames() {
    std::vector<std::string> names;
    if (UserProgress* progress = Progress())
        for (const engine::Ref<Level>& level : progress->Levels())
            if (level) names.push_back(level->Name());
    return names;
}

void PlaySession::StartInLevel(const std::string& name) {
    UserProgress* progress = Progress();
    if (!progress) return;
    const auto& levels = progress->Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i] || levels[i]->Name() != name) continue;
        _chosen = static_cast<int>(i);
        _ownPassed.clear();
        // For index 2, flags 0 and 1 become passed, 2 becomes not passed and later ones are
        // untouched. A null entry is saved as false to keep _ownPassed in step with the indices.
        for (size_t j = 0; j <= i; ++j) {
            _ownPassed.push_back(levels[j] && levels[j]->Passed());
            if (levels[j]) levels[j]->SetPassed(j < i);
        }
        return;
    }
}

void PlaySession::Autoplay() {
    // Made on the first call and kept until Finish, so its state carries from frame to frame.
    if (!_autoplayer) _autoplayer = std::make_unique<Autoplayer>();
    _autoplayer->Frame();
}

void PlaySession::StartChaos(std::uint32_t seed) {
    _chaos = std::make_unique<ChaosPlayer>(seed);
}

void PlaySession::ChaosTurn(int frame, engine::ScriptedInput& script) {
    if (_chaos) _chaos->Turn(frame, script);
}

void PlaySession::StartWatch() {
    _watch = std::make_unique<InvariantWatch>();
}

std::optional<glm::vec3> PlaySession::StrokePoint(const engine::PointerEvent& event) {
    return _strokes.Place(event);
}

std::optional<engine::InvariantBreak> PlaySession::Watch(long frame) {
    return _watch ? _watch->Frame(frame) : std::nullopt;
}

bool PlaySession::MenuUp() {
    const ScreensInMainScene* screens = ScreensInMainScene::Instance();
    const MenuScreen* menu = screens ? screens->MenuScreen() : nullptr;
    return menu && PlayFacts::WindowUp(*menu);
}

std::optional<engine::InvariantBreak> PlaySession::EndWatch(long frame) {
    std::optional<engine::InvariantBreak> broken = _watch ? _watch->End(frame) : std::nullopt;
    // Destroying the rules also takes NoErrorLogged's callback off the log.
    _watch.reset();
    return broken;
}

engine::SessionReport PlaySession::Report() {
    engine::SessionReport report;
    LevelContainer* levels = LevelContainer::Instance();
    const LevelPrefab* level = levels ? levels->Level() : nullptr;
    if (level) report.level = level->GetGameObject().GetScene()->Name();

    const CharacterContainer* heroes = CharacterContainer::Instance();
    const CharacterPrefab* hero = heroes ? heroes->Character() : nullptr;
    const Body* body = hero ? hero->Body() : nullptr;
    if (body) {
        report.hero = body->GetTransform().Position();
        if (body->InkContainer()) report.ink = body->InkContainer()->Ink();
        if (body->HealthContainer()) report.health = body->HealthContainer()->Health();
    }

    // The screen flow's rules: won when no enemy has health left, lost when the hero has none.
    bool enemiesDown = level && level->NPCContainer();
    // A container with no enemies leaves this true, which reports a win.
    if (enemiesDown) {
        for (const engine::Ref<NPCPrefab>& npc : level->NPCContainer()->NPC())
            if (npc && npc->Body() && npc->Body()->HealthContainer()->Health() > 0.0f) enemiesDown = false;
    }
    // Win is tested first, so a hero who falls together with the last enemy still wins.
    if (enemiesDown)
        report.outcome = engine::SessionReport::Outcome::Win;
    else if (body && body->HealthContainer() && body->HealthContainer()->Health() <= 0.0f)
        report.outcome = engine::SessionReport::Outcome::Defeat;
    return report;
}

void PlaySession::Finish() {
    _autoplayer.reset();
    _chaos.reset();
    _strokes.Clear();
    // Without a chosen level no flag was changed, so there is nothing to put back.
    if (_chosen < 0) return;
    if (UserProgress* progress = Progress()) {
        const auto& levels = progress->Levels();
        for (size_t j = 0; j < _ownPassed.size() && j < levels.size(); ++j) {
            if (!levels[j]) continue;
            // The chosen level keeps a win of this run; every other flag is the player's again.
            const bool wonNow = static_cast<int>(j) == _chosen && levels[j]->Passed();
            // A level passed before stays passed even if this run lost it; an earlier level that
            // StartInLevel marked passed falls back to its saved false.
            levels[j]->SetPassed(_ownPassed[j] || wonNow);
        }
    }
    // Cleared so that a second Finish leaves the flags alone.
    _chosen = -1;
    _ownPassed.clear();
}
