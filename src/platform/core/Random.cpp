#include "platform/core/Random.h"

#include <algorithm>
#include <limits>
#include <random>

namespace engine {

namespace {

// std::mt19937's output is fixed by the standard; its distributions are not, so the mapping onto
// ranges is done here.
std::mt19937& Engine() {
    static std::mt19937 engine(0u);
    return engine;
}

std::mt19937& CosmeticEngine() {
    static std::mt19937 engine(0u);
    return engine;
}

std::uint32_t NextBits() {
    return static_cast<std::uint32_t>(Engine()());
}

int IntRange(std::mt19937& engine, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws below 2^32 mod span would make the low results more likely than the rest: redraw them.
    const std::uint32_t rejectBelow = (0u - span) % span;
    std::uint32_t bits = static_cast<std::uint32_t>(engine());
    while (bits < rejectBelow) bits = static_cast<std::uint32_t>(engine());
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + bits % span);
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Engine().seed(seed);
    CosmeticEngine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return IntRange(Engine(), minInclusive, maxExclusive);
}

int Random::CosmeticRange(int minInclusive, int maxExclusive) {
    return IntRange(CosmeticEngine(), minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    const double unit = static_cast<double>(NextBits()) / std::numeric_limits<std::uint32_t>::max();
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit;
    // Rounding to float must not step outside the range.
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

}  // namespace engine
