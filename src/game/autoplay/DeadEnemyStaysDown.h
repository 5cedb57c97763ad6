#pragma once

#include <vector>

#include "game/autoplay/Invariant.h"

/// An enemy cut down stays down: its health never comes back above 0 and its machine never runs
/// again, so it neither stands up nor strikes.
class DeadEnemyStaysDown final : public Invariant {
public:
    std::string_view Name() const override { return "dead-enemy-stays-down"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;

private:
    std::string _level;
    std::vector<bool> _dead;  ///< Per enemy of the level: seen dead.
};
