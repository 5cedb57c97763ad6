#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/autoplay/Invariant.h"
#include "game/autoplay/PlayFacts.h"
#include "platform/app/InvariantBreak.h"

/// Every rule of play, checked after each frame in the order listed; the first broken one is
/// reported. To add a rule, write an Invariant and list it in the constructor.
class InvariantWatch {
public:
    InvariantWatch();

    /// After frame `frame`: the first rule it broke, if any.
    std::optional<engine::InvariantBreak> Frame(long frame);
    /// After the world's shutdown, `frames` frames in: the first rule the end of the run broke.
    std::optional<engine::InvariantBreak> End(long frames);

private:
    std::vector<std::unique_ptr<Invariant>> _rules;
    PlayFacts _facts;
};
