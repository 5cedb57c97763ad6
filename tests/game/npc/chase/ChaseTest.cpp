#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/npc/NpcScene.h"
#include "game/path/PointsContainer.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace npc_test {
namespace {

float Ground(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec3(a.x, 0, a.z), glm::vec3(b.x, 0, b.z));
}

engine::NavMeshAgent* AgentOf(const NPCPrefab& npc) {
    return npc.Body()->GetGameObject().GetComponent<engine::NavMeshAgent>();
}

// Whether the walk crossed the line z = 0 at an x inside [xMin, xMax].
bool CrossesAt(const std::vector<glm::vec3>& track, float xMin, float xMax) {
    for (size_t i = 1; i < track.size(); ++i) {
        const glm::vec3 a = track[i - 1], b = track[i];
        if ((a.z < 0) == (b.z < 0)) continue;
        const float x = a.x + (b.x - a.x) * (-a.z / (b.z - a.z));
        if (x >= xMin && x <= xMax) return true;
    }
    return false;
}

using ChaseTest = NpcScene;

TEST_F(ChaseTest, TheEnemyGoesRoundTheWallToReachTheHero) {
    // A wall from x = -1 to the east edge between the enemy's patrol and the hero, 4 m apart: near
    // enough for a chase, but the only way is round the wall's west end.
    Load({Wall("Wall", {3.5f, 0.6f, 0}, {9, 1.2f, 0.5f}),
          Enemy("Guard", 3, 2, 90, {{3, 2}, {4, 2}}, Unarmed)});
    SpawnHero(3, -2);
    PinBody(*hero, {3, 0, -2});
    DisarmHero();
    AnnounceHero();
    hero->StateMachine()->EnableStateMachine();
    NPCPrefab* guard = EnemyNamed("Guard");
    ASSERT_NE(guard, nullptr);

    std::vector<glm::vec3> track;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world.Step(1);
        track.push_back(BodyAt(*guard));
    }
    EXPECT_EQ(StateOf(*guard), "Chase");
    EXPECT_FALSE(CrossesAt(track, -1.2f, 8.0f)) << "the enemy walked through the wall";
    const float westmost =
        std::min_element(track.begin(), track.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    EXPECT_LT(westmost, -1.0f) << "it went round the wall's end";
    const float left = Ground(BodyAt(*guard), BodyAt(*hero));
    EXPECT_LE(left, 1.05f) << "it reached the hero";
    EXPECT_GT(left, 0.6f) << "it stops short of the hero, at its minimum distance";
}

TEST_F(ChaseTest, WhileDrawingTheRealEnemyCrawlsAndItsCopyRunsOnInThePreviewsTime) {
    Load({Enemy("Guard", 0, 4, 180, {{-0.5f, 4}, {0.5f, 4}}, Unarmed)});
    SpawnHero(0, -0.5f);
    PinBody(*hero, {0, 0, -0.5f});
    DisarmHero();
    AnnounceHero();
    hero->StateMachine()->EnableStateMachine();
    NPCPrefab* guard = EnemyNamed("Guard");
    Run(1.0f);
    ASSERT_EQ(StateOf(*guard), "Chase");
    engine::NavMeshAgent* agent = AgentOf(*guard);
    ASSERT_TRUE(agent->Enabled());
    const glm::vec3 velocity = agent->Velocity();
    const int path = agent->PathPolygonCount();
    ASSERT_GT(glm::length(velocity), 1.0f) << "the enemy is running when the finger goes down";

    // The finger goes down: the world slows to a tenth, the preview copies are made.
    shadow_test::ShadowFixture::SlowPrimary(0.1f);
    std::vector<NPCPrefab*> copies;
    ShadowContainer::Instance()->GetGameObject().GetComponentsInChildren<NPCPrefab>(copies);
    ASSERT_EQ(copies.size(), 1u);
    NPCPrefab* copy = copies[0];
    engine::NavMeshAgent* copyAgent = AgentOf(*copy);
    EXPECT_EQ(StateOf(*copy), "Chase") << "the copy carries on in the real enemy's state";
    EXPECT_TRUE(copyAgent->Enabled());
    EXPECT_NEAR(glm::distance(copyAgent->Velocity(), velocity), 0.0f, 1e-4f);
    EXPECT_EQ(copyAgent->PathPolygonCount(), path);
    EXPECT_NEAR(glm::distance(copyAgent->Destination(), agent->Destination()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(BodyAt(*copy), BodyAt(*guard)), 0.0f, 1e-4f);

    // The player draws 5 m toward the south-west: the copy runs for as long as the preview hero
    // needs for that (1 s at its 5 m/s), toward the last point drawn.
    PointsContainer* drawn = hero->PointContainer();
    drawn->AddPoint({0, 0, -0.5f});
    drawn->AddPoint({-3, 0, -4.5f});
    const glm::vec3 realFrom = BodyAt(*guard);
    const glm::vec3 copyFrom = BodyAt(*copy);
    Run(0.6f);
    EXPECT_LT(Ground(BodyAt(*guard), realFrom), 0.05f) << "the real enemy crawls at a hundredth of its pace";
    EXPECT_GT(Ground(BodyAt(*copy), copyFrom), 1.2f) << "the copy runs at the preview's full speed";
    EXPECT_LT(Ground(BodyAt(*copy), {-3, 0, -4.5f}), Ground(copyFrom, {-3, 0, -4.5f}) - 1.0f)
        << "toward the end of the path being drawn";

    // The preview has run its course: its flow stops, and so does the copy.
    shadow_test::ShadowFixture::SetSecondary(0.0f);
    world.Step(2);
    const glm::vec3 frozen = BodyAt(*copy);
    Run(0.5f);
    EXPECT_LT(Ground(BodyAt(*copy), frozen), 1e-3f);
}

}  // namespace
}  // namespace npc_test
