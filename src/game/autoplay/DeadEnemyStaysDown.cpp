#include "game/autoplay/DeadEnemyStaysDown.h"

std::optional<std::string> DeadEnemyStaysDown::Check(const PlayFacts& facts) {
    // A level loaded again (a replay, the next level) brings its enemies back to life.
    if (facts.level != _level || facts.enemies.size() != _dead.size()) {
        _level = facts.level;
        _dead.assign(facts.enemies.size(), false);
    }
    for (size_t i = 0; i < facts.enemies.size(); ++i) {
        const PlayFacts::Enemy& enemy = facts.enemies[i];
        if (_dead[i] && enemy.health > 0.0f)
            return "enemy " + std::to_string(i + 1) + " of the level was dead and has health again";
        // Its machine stops in the frame it dies; one still running a frame later has stood up.
        if (_dead[i] && enemy.machineRunning)
            return "enemy " + std::to_string(i + 1) + " of the level is dead and its machine still runs";
        if (enemy.health <= 0.0f) _dead[i] = true;
    }
    return std::nullopt;
}
