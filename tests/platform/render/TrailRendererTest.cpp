/*
 * Checks how a trail's points come and go: they drop out by age, stay under a huge lifetime, and
 * are recorded from the object's movement at a minimum spacing. Every test gets a fresh World and
 * one trail from the fixture, advances time with world.Step, then reads the count, positions or
 * bounds. Emission is switched off wherever hand-added points must be the sole ones counted.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/TrailRenderer.h"

using namespace engine;

namespace {

struct TrailRendererTest : ::testing::Test {
    World world;
    // Members initialise in declaration order, so the World exists before GameObject::Create runs.
    TrailRenderer* trail = GameObject::Create("Line")->AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, PointsExpireOnceOlderThanTheirLifetime) {
    trail->SetEmitting(false);
    trail->SetTime(0.5f);
    trail->AddPosition({1, 0, 0});
    world.Step(15);  // 0.25 s
    trail->AddPosition({2, 0, 0});
    struct Check {
        int frames;
        std::vector<float> xs;  // positions left, oldest first
    };
    const Check checks[] = {
        {12, {1, 2}},  // 0.45 s: both younger than 0.5 s
        {6, {2}},      // 0.55 s: the first is 0.55 s old
        {11, {2}},     // 0.73 s: the second is 0.48 s old
        {3, {}},       // 0.78 s
    };
    // Steps add up from row to row, so the rows depend on their order: 15 + 12 = 27 frames is 0.45
    // s, and 6 more make 33 frames or 0.55 s.
    for (const Check& c : checks) {
        world.Step(c.frames);
        std::vector<float> xs;
        for (size_t i = 0; i < trail->PositionCount(); ++i) xs.push_back(trail->GetPosition(i).x);
        EXPECT_EQ(xs, c.xs) << "at frame " << world.GetClock().frameCount;
    }
}

TEST_F(TrailRendererTest, TheLargestLifetimeKeepsPointsForEver) {
    trail->SetEmitting(false);
    trail->SetTime(std::numeric_limits<float>::max());
    trail->AddPosition({0, 0, 0});
    trail->AddPosition({0, 0, 1});
    world.Step(600);
    EXPECT_EQ(trail->PositionCount(), 2u);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0u);
}

TEST_F(TrailRendererTest, EmittingRecordsTheObjectOnceItMovedFarEnough) {
    trail->SetTime(100.0f);
    trail->SetMinVertexDistance(0.5f);
    Transform& t = trail->GetTransform();
    t.SetPosition({0, 0, 0});
    world.Step();
    ASSERT_EQ(trail->PositionCount(), 1u) << "the starting position";
    struct Move {
        float z;
        size_t count;
    };
    // Distance counts from the last recorded point, not from the last frame: 0.6 is 0.1 beyond the
    // point at 0.5 and adds nothing, while exactly 0.5 is far enough. The jump to 3.0 adds one
    // point, with none in between.
    const Move moves[] = {{0.2f, 1}, {0.4f, 1}, {0.5f, 2}, {0.6f, 2}, {3.0f, 3}, {3.0f, 3}};
    for (const Move& m : moves) {
        t.SetPosition({0, 0, m.z});
        world.Step();
        EXPECT_EQ(trail->PositionCount(), m.count) << "moved to z " << m.z;
    }
    EXPECT_EQ(trail->GetPosition(2), glm::vec3(0, 0, 3));

    trail->SetEmitting(false);
    t.SetPosition({0, 0, 10});
    trail->AddPosition({5, 0, 0});
    world.Step();
    EXPECT_EQ(trail->PositionCount(), 4u) << "not emitting: only the hand-added point";

    trail->SetStartWidth(0.2f);
    trail->SetEndWidth(1.0f);
    // The box spans the points, x 0..5 and z 0..3, widened on all sides by half the larger width,
    // 1.0 / 2 = 0.5. The unrecorded move to z 10 leaves no trace in it.
    const Bounds b = trail->Bounds();
    EXPECT_EQ(b.min, glm::vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(b.max, glm::vec3(5.5f, 0.5f, 3.5f));
}

}  // namespace
