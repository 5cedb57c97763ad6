#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/npc/NpcScene.h"
#include "game/npc/patrol/NPCStarter.h"
#include "game/npc/patrol/PathFollowParameters.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "support/LogCapture.h"

namespace npc_test {
namespace {

using StateMachines::NPC::Parameters::PathFollowParameters;

PathFollowParameters& PatrolOf(const NPCPrefab& npc) {
    return *npc.GetGameObject().GetComponent<PathFollowParameters>();
}

// The pace of a patrol comes from its path's length L and a factor R drawn from [5, 7] per enemy:
// clamp(L, 0, 3) x 0.1 / L x R of the path per second. Paths of 3 or more are walked at 0.3 R units a
// second, shorter ones end to end in 1 / (0.1 R) seconds whatever their length.
struct PaceCase {
    float length;
};

class PatrolPaceTest : public NpcScene, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PatrolPaceTest, PaceComesFromTheLengthAndADrawnFactor) {
    const float length = GetParam().length;
    // Two enemies on parallel paths of the same length, far from the hero so neither gives chase.
    Load({Enemy("A", -4, 2, 90, {{-4, 2}, {-4 + length, 2}}),
          Enemy("B", -4, 5, 90, {{-4, 5}, {-4 + length, 5}})});
    SpawnHero(0, -7);
    AnnounceHero();
    NPCPrefab* a = EnemyNamed("A");
    NPCPrefab* b = EnemyNamed("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);

    for (NPCPrefab* enemy : {a, b}) {
        const float speed = PatrolOf(*enemy).SpeedMovement();
        const float factor = speed * length / (std::min(length, 3.0f) * 0.1f);
        EXPECT_GE(factor, 5.0f - 1e-4f);
        EXPECT_LE(factor, 7.0f + 1e-4f);
        EXPECT_EQ(StateOf(*enemy), "Patrol");
    }
    EXPECT_NE(PatrolOf(*a).SpeedMovement(), PatrolOf(*b).SpeedMovement())
        << "each enemy draws its own factor";

    // Walking for half a second of a normal Primary flow covers speed x 0.5 of the path.
    const float before = PatrolOf(*a).Time();
    const glm::vec3 start = BodyAt(*a);
    Run(0.5f);
    const float walked = PatrolOf(*a).Time() - before;
    EXPECT_NEAR(walked, PatrolOf(*a).SpeedMovement() * 0.5f, PatrolOf(*a).SpeedMovement() * 0.02f + 1e-3f);
    EXPECT_NEAR(BodyAt(*a).x - start.x, walked * length, 0.05f) << "the body walks the path";
    EXPECT_NEAR(BodyAt(*a).z, 2.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Lengths, PatrolPaceTest,
                         ::testing::Values(PaceCase{1.5f}, PaceCase{2.0f}, PaceCase{3.0f}, PaceCase{6.0f}));

TEST_F(PatrolPaceTest, AtTheEndItTurnsBackAlongThePath) {
    Load({Enemy("A", -4, 2, 90, {{-4, 2}, {-2, 2}})});
    SpawnHero(0, -7);
    AnnounceHero();
    NPCPrefab* a = EnemyNamed("A");
    const PathFollowParameters& patrol = PatrolOf(*a);
    // A 2 m path takes 10 / R seconds, 1.43 to 2.
    float farthest = -10.0f;
    bool reversed = false;
    for (int frame = 0; frame < 150 && !reversed; ++frame) {
        world.Step(1);
        farthest = std::max(farthest, BodyAt(*a).x);
        reversed = patrol.Path().front().x > patrol.Path().back().x;
    }
    ASSERT_TRUE(reversed) << "the path was never turned round";
    EXPECT_NEAR(farthest, -2.0f, 0.1f) << "it reached the far end first";
    Run(0.5f);
    EXPECT_LT(BodyAt(*a).x, farthest - 0.1f) << "it walks back";
    EXPECT_EQ(StateOf(*a), "Patrol");
}

TEST_F(PatrolPaceTest, APreviewCopyWalksOnFromTheRealEnemysPlaceInThePreviewsTime) {
    // A 2 m leg from x = -4 to -2; the hero far away.
    Load({Enemy("A", -4, 2, 90, {{-4, 2}, {-2, 2}})});
    SpawnHero(0, -7);
    AnnounceHero();
    NPCPrefab* real = EnemyNamed("A");
    Run(0.4f);
    const PathFollowParameters& realPatrol = PatrolOf(*real);
    ASSERT_GT(realPatrol.Time(), 0.1f);
    ASSERT_LT(realPatrol.Time(), 0.9f);

    // The finger goes down: the real world runs at a fifth, the preview at full speed.
    shadow_test::ShadowFixture::SlowPrimary(0.2f);
    std::vector<NPCPrefab*> copies;
    ShadowContainer::Instance()->GetGameObject().GetComponentsInChildren<NPCPrefab>(copies);
    ASSERT_EQ(copies.size(), 1u);
    NPCPrefab* copy = copies[0];
    const PathFollowParameters& copyPatrol = PatrolOf(*copy);
    EXPECT_EQ(StateOf(*copy), "Patrol");
    EXPECT_FLOAT_EQ(copyPatrol.Time(), realPatrol.Time()) << "the copy starts where the real enemy is";
    EXPECT_FLOAT_EQ(copyPatrol.SpeedMovement(), realPatrol.SpeedMovement()) << "and at its pace";
    EXPECT_EQ(copyPatrol.Path(), realPatrol.Path());

    const float realFrom = realPatrol.Time();
    const float copyFrom = copyPatrol.Time();
    const float pace = realPatrol.SpeedMovement();
    world.Step(6);  // 0.1 s, five physics steps
    EXPECT_NEAR(copyPatrol.Time() - copyFrom, pace * 0.1f, pace * 0.03f);
    EXPECT_NEAR(realPatrol.Time() - realFrom, pace * 0.02f, pace * 0.01f)
        << "the real enemy walks at a fifth";

    // At the end of its leg the copy turns back on a path of its own; the parameters' stays as copied.
    const std::vector<glm::vec3> copied = copyPatrol.Path();
    float farthest = -10.0f;
    for (int frame = 0; frame < 150; ++frame) {
        world.Step(1);
        farthest = std::max(farthest, BodyAt(*copy).x);
    }
    EXPECT_NEAR(farthest, -2.0f, 0.1f);
    EXPECT_LT(BodyAt(*copy).x, farthest - 0.1f) << "the copy walks back";
    EXPECT_EQ(copyPatrol.Path(), copied);
}

TEST_F(PatrolPaceTest, AnEnemyWhoseStarterIsOffBeforeTheHeroNeverStarts) {
    Load({Enemy("A", -4, 2, 90, {{-4, 2}, {-2, 2}}), Enemy("B", 4, 2, 90, {{4, 2}, {6, 2}})});
    NPCPrefab* a = EnemyNamed("A");
    a->GetGameObject().GetComponent<NPCStarter>()->SetEnabled(false);
    SpawnHero(0, -7);
    AnnounceHero();
    Run(0.5f);
    EXPECT_EQ(StateOf(*a), "");
    EXPECT_EQ(StateOf(*EnemyNamed("B")), "Patrol");
}

}  // namespace
}  // namespace npc_test

namespace npc_test {
namespace {

// An enemy given no patrol stands guard where it is placed; one given points that make no path is
// a slip in the level, told once.
TEST_F(NpcScene, AGuardWithoutPatrolPointsStandsStillQuietlyWhileAPathOfOnePointIsTold) {
    testing_support::LogCapture log;
    Load({Enemy("Guard", -4, 2, 90, {}), Enemy("Lost", 4, 2, 90, {{4, 2}})});
    SpawnHero(0, -7);
    AnnounceHero();
    const glm::vec3 guard = BodyAt(*EnemyNamed("Guard"));
    Run(1.0f);
    EXPECT_LT(glm::distance(BodyAt(*EnemyNamed("Guard")), guard), 1e-3f);
    std::vector<std::string> patrols;
    for (const std::string& error : log.errors)
        if (error.find("PathPoints") != std::string::npos) patrols.push_back(error);
    ASSERT_EQ(patrols.size(), 1u);
    EXPECT_NE(patrols.front().find("enemy 'Lost'"), std::string::npos) << patrols.front();
}

}  // namespace
}  // namespace npc_test
