#include <gtest/gtest.h>

#include "game/foundation/GlobalGameState.h"

namespace {

// Every test starts, and leaves, the game's process-wide state as the program starts with it, so no
// test depends on what an earlier one left behind. The start runs before the fixture is built, and
// the end after it is gone with its world.
class FreshGameState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { GlobalGameState::Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { GlobalGameState::Reset(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
    return true;
}();

}  // namespace
