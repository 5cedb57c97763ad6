#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/ChaosPlayer.h"
#include "game/autoplay/InvariantWatch.h"
#include "game/autoplay/WorldStrokes.h"
#include "platform/app/GameSession.h"

class UserProgress;

/// The game's answers to the application: the levels --level may name, starting in one of them,
/// the facts of a run's summary line, the autoplayer, the random player and its watch of the rules
/// of play.
///
/// Starting in a level works on the progress in memory only: the levels before it are taken as
/// passed and the level itself as not passed, so the main scene generates it. Finish() puts the
/// player's own flags back before the world's shutdown saves them; only the chosen level's own flag
/// keeps a win of this run, so the progress files change only when that level is completed.
class PlaySession final : public engine::GameSession {
public:
    std::vector<std::string> LevelNames() override;
    void StartInLevel(const std::string& name) override;
    void Autoplay() override;
    void StartChaos(std::uint32_t seed) override;
    void ChaosTurn(int frame, engine::ScriptedInput& script) override;
    void StartWatch() override;
    std::optional<engine::InvariantBreak> Watch(long frame) override;
    std::optional<engine::InvariantBreak> EndWatch(long frame) override;
    std::optional<glm::vec3> StrokePoint(const engine::PointerEvent& event) override;
    bool MenuUp() override;
    engine::SessionReport Report() override;
    void Finish() override;

private:
    static UserProgress* Progress();

    /// The chosen level's place in the list, or -1 when the run started as usual.
    int _chosen = -1;
    /// The player's own Passed flags of the levels up to the chosen one, as the files gave them.
    std::vector<bool> _ownPassed;
    std::unique_ptr<Autoplayer> _autoplayer;
    std::unique_ptr<ChaosPlayer> _chaos;
    std::unique_ptr<InvariantWatch> _watch;
    WorldStrokes _strokes;
};
