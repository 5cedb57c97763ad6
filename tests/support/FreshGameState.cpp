#include <gtest/gtest.h>

#include "game/foundation/GlobalGameState.h"
#include "platform/core/Random.h"

namespace {

// Every test starts, and leaves, the game's process-wide state as the program starts with it, so no
// test depends on what an earlier one left behind: the game's own (GlobalGameState) and the random
// sequence, seeded 0 as a run without --seed is. The start runs before the fixture is built, and the
// end after it is gone with its world.
class FreshGameState : public ::testing::EmptyTestEventListener {
    static void Fresh() {
        GlobalGameState::Reset();
        engine::Random::Seed(0);
    }
    void OnTestStart(const ::testing::TestInfo&) override { Fresh(); }
    void OnTestEnd(const ::testing::TestInfo&) override { Fresh(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
    return true;
}();

}  // namespace
