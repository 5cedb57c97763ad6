#pragma once

#include <cstdint>

namespace engine {

/// The game's one source of random numbers. The sequence depends only on the seed (0 unless
/// --seed says otherwise), on every standard library, so a replay draws the same numbers each run.
/// Main thread only.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);

    /// The same, from a sequence of its own for what is only seen or felt (which effect shows, how
    /// hard a hit vibrates): drawing these never changes the numbers the game's behaviour gets, so a
    /// replay plays the same with or without them.
    static int CosmeticRange(int minInclusive, int maxExclusive);

    /// A number in [minInclusive, maxInclusive], both ends possible; minInclusive when max <= min.
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
