/*
 * Follows the line drawn along the hero's path from its first point until it has disappeared.
 * Adding a point to an empty path starts a line, further points extend it, and clearing the path
 * lets it narrow away over one second of scaled time while a new line may already be growing. The
 * tests find the lines among the scene roots and judge them by their positions and widths.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/path/DrawingScene.h"
#include "game/path/Trail.h"
#include "platform/render/TrailRenderer.h"

namespace drawing_test {
namespace {

constexpr glm::vec3 kHeroAt{2.0f, 0.0f, 3.0f};
constexpr glm::vec3 kOffset{0.0f, 0.05f, 0.0f};

/// The hero with its path line drawing the shipped line template; frames of 1/64 s, so one second
/// is exactly 64 frames.
struct CharacterPathLineTest : DrawingFixture {
    void SetUp() override {
        DrawingFixture::SetUp();
        const json line = {{"type", "CharacterPathLine"},
                           {"fields",
                            {{"_character", Ref("hero")},
                             {"_container", Ref("hero")},
                             {"_trailPrefab", {{"prefab", "Path/Line"}}},
                             {"_offset", {kOffset.x, kOffset.y, kOffset.z}}}}};
        Load(Hero(kHeroAt, 10.0f, json::array({line})), false);
    }

    static constexpr float kFrame = 1.0f / 64.0f;

    /// Every live line, oldest first.
    static std::vector<Trail*> Lines() {
        // The tests rely on the order of the roots: index 0 is the line that is closing and the
        // one after it the new one. The pointers are good only as long as their line exists, so
        // the list has to be fetched again after steps that may remove one.
        std::vector<Trail*> lines;
        for (const auto& scene : engine::World::Current().Scenes())
            for (engine::GameObject* root : scene->Roots())
                if (Trail* trail = root->GetComponent<Trail>()) lines.push_back(trail);
        return lines;
    }
};

TEST_F(CharacterPathLineTest, TheFirstPointStartsALineAtTheHerosFeetThatFollowsThePath) {
    Path().AddPoint(kHeroAt);
    world.Frame(kFrame);
    Path().AddPoint({6, 0, 3});
    world.Frame(kFrame);

    const std::vector<Trail*> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const engine::TrailRenderer& trail = *lines[0]->TrailLine();
    // Two path points give three positions: the line's starting place at the hero's feet without
    // the offset, then one raised by the offset for each point.
    ASSERT_EQ(trail.PositionCount(), 3u);
    EXPECT_EQ(trail.GetPosition(0), kHeroAt);
    EXPECT_EQ(trail.GetPosition(1), kHeroAt + kOffset);
    EXPECT_EQ(trail.GetPosition(2), glm::vec3(6, 0, 3) + kOffset);
    EXPECT_EQ(trail.Time(), std::numeric_limits<float>::max()) << "no point of a drawn line expires";
    EXPECT_EQ(lines[0]->GetTransform().Parent(), nullptr) << "the line stays where it was drawn";
}

TEST_F(CharacterPathLineTest, AClearWithoutALineDoesNothing) {
    Path().Clear();
    world.Frame(kFrame);
    EXPECT_TRUE(Lines().empty());
    Path().AddPoint(kHeroAt);
    EXPECT_EQ(Lines().size(), 1u) << "and the next point still starts a line";
}

TEST_F(CharacterPathLineTest, AClearedLineNarrowsToNothingInOneSecondWhileANewOneGrows) {
    Path().AddPoint(kHeroAt);
    // Both points are added before a single frame runs, which leaves the line with 2 positions,
    // against 3 in the first test, where each point had a frame of its own.
    Path().AddPoint({6, 0, 3});
    world.Frame(kFrame);
    Trail* old = Lines().at(0);
    const float startWidth = old->TrailLine()->StartWidth(), endWidth = old->TrailLine()->EndWidth();

    Path().Clear();
    // The line closes over 64 frames, so after 32 of them half of its width is left.
    world.Step(32, kFrame);
    EXPECT_FLOAT_EQ(old->TrailLine()->StartWidth(), startWidth * 0.5f);
    EXPECT_FLOAT_EQ(old->TrailLine()->EndWidth(), endWidth * 0.5f);
    EXPECT_EQ(old->TrailLine()->PositionCount(), 2u) << "a closing line keeps its points";

    Path().AddPoint(kHeroAt);
    // With these the old line has had 63 of its 64 frames and keeps 1/64 of its width. One more
    // frame removes it, and index 0 then becomes the new line, still at full width.
    world.Step(31, kFrame);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_FLOAT_EQ(Lines()[0]->TrailLine()->StartWidth(), startWidth / 64.0f) << "the last width above 0";
    world.Step(1, kFrame);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_FLOAT_EQ(Lines()[0]->TrailLine()->StartWidth(), startWidth) << "the new line is whole";
}

TEST_F(CharacterPathLineTest, AStoppedClockHoldsAClosingLine) {
    Path().AddPoint(kHeroAt);
    world.Frame(kFrame);
    const float startWidth = Lines().at(0)->TrailLine()->StartWidth();
    Path().Clear();
    // After 16 of 64 frames, 48/64 = 0.75 of the width is left. The 200 frames at time scale 0
    // must not change that, and the 48 frames that follow complete the second and remove the line.
    world.Step(16, kFrame);

    engine::Time::SetTimeScale(0.0f);
    world.Step(200, kFrame);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_FLOAT_EQ(Lines()[0]->TrailLine()->StartWidth(), startWidth * 0.75f);

    engine::Time::SetTimeScale(1.0f);
    world.Step(48, kFrame);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace drawing_test
