#include "platform/app/ScriptShrinker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

namespace engine {
namespace {

using Groups = std::vector<std::vector<size_t>>;

TEST(ScriptShrinkerTest, AGestureRunsFromAPressToTheLiftOfTheLastFingerHeld) {
    ScriptedInput script;
    script.Down(1, 10, 10).Move(2, 12, 10).Up(3, 14, 10);                 // 0-2: a stroke
    script.Add(4, WindowEvent{WindowEvent::FocusLost});                   // 3: alone
    script.Down(5, 1, 1, 1).Down(5, 2, 2, 2).Up(6, 1, 1, 1);              // 4-7: two fingers,
    script.KeyDown(6, Key::Escape).Up(7, 2, 2, 2).KeyUp(8, Key::Escape);  // Escape pressed meanwhile
    script.Move(9, 5, 5);                                                 // 10: a hover
    script.Down(10, 3, 3);                                                // 11: never lifted
    EXPECT_EQ(ScriptShrinker::Gestures(script), (Groups{{0, 1, 2}, {3}, {4, 5, 6, 7, 8, 9}, {10}, {11}}));
}

// Which taps (by their x) a script holds.
std::vector<float> Taps(const ScriptedInput& script) {
    std::vector<float> taps;
    for (const auto& entry : script.Entries())
        if (const auto* p = std::get_if<PointerEvent>(&entry.event); p && p->kind == PointerEvent::Down)
            taps.push_back(p->position.x);
    return taps;
}

TEST(ScriptShrinkerTest, KeepsOnlyTheGesturesTheFailureNeedsAtTheirOwnFrames) {
    ScriptedInput script;
    for (int i = 0; i < 40; ++i)
        script.Down(i * 10, static_cast<float>(i), 0).Up(i * 10 + 2, static_cast<float>(i), 0);
    // The failure needs tap 7 and, later, tap 31.
    int checks = 0;
    const auto fails = [&checks](const ScriptedInput& s) {
        ++checks;
        const auto taps = Taps(s);
        return std::count(taps.begin(), taps.end(), 7.0f) && std::count(taps.begin(), taps.end(), 31.0f);
    };
    const ScriptedInput shrunk = ScriptShrinker::Shrink(script, fails, 400);
    EXPECT_EQ(Taps(shrunk), (std::vector<float>{7, 31}));
    EXPECT_EQ(shrunk.Entries().front().frame, 70);
    EXPECT_EQ(shrunk.LastFrame(), 312);
    EXPECT_LT(checks, 80) << "halving, not one gesture at a time";

    // Out of checks, it hands back the shortest failing script found so far.
    const ScriptedInput early = ScriptShrinker::Shrink(script, fails, 6);
    EXPECT_TRUE(fails(early));
    EXPECT_LT(Taps(early).size(), 40u);
}

}  // namespace
}  // namespace engine
