/*
 * Walks agents over a small physics world and checks where they end up, how fast they go and whom
 * they steer round. The fixture lays the floor and builds walls and walkers from colliders; Run
 * then advances the world frame by frame and can record an agent's track, which CrossesAt searches
 * for the place where it passed z = 0. The tests step the world once after placing their objects
 * and only then set a destination.
 */
#include "platform/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Cloner.h"
#include "platform/core/ProjectSettings.h"
#include "support/TestAssets.h"

namespace engine {
namespace {

// Distance along the floor; height is left out, so a body settling slightly up or down doesn't
// count as movement.
float Ground(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec3(a.x, 0, a.z), glm::vec3(b.x, 0, b.z));
}

// A 16 x 16 floor with its top at y = 0, and walkers standing on it as enemies do: a dynamic upright
// body with a capsule, on the "NPC" layer, its agent beside them.
struct NavMeshAgentTest : ::testing::Test {
    testing_support::TestAssets files;
    World world;
    // Used both as the fixed physics step and as the length of each frame, which is what makes one
    // frame run one step.
    const float step = 0.02f;

    NavMeshAgentTest() {
        Time::SetFixedDeltaTime(step);
        Time::SetTimeScale(1.0f);
        // The centre at -0.25 plus half the thickness of 0.5 puts the top at 0.
        Box("Floor", {0, -0.25f, 0}, {16, 0.5f, 16}, false);
    }

    GameObject* Box(const char* name, glm::vec3 position, glm::vec3 size, bool obstacle) {
        GameObject* box = GameObject::Create(name);
        box->GetTransform().SetPosition(position);
        box->AddComponent<BoxCollider>()->SetSize(size);
        if (obstacle) box->AddComponent<NavMeshObstacle>();
        return box;
    }

    NavMeshAgent* Walker(const char* name, glm::vec3 position, const char* layer = "NPC") {
        GameObject* body = GameObject::Create(name);
        body->SetLayer(world.Settings().NameToLayer(layer));
        body->GetTransform().SetPosition(position);
        auto* rigidbody = body->AddComponent<Rigidbody>();
        rigidbody->SetFreezeRotation(true);
        auto* capsule = body->AddComponent<CapsuleCollider>();
        // Half the height of 1.8, so the capsule's lower end is at the object's position and a
        // walker placed at y = 0 stands on the floor.
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetRadius(0.35f);
        capsule->SetHeight(1.8f);
        auto* agent = body->AddComponent<NavMeshAgent>();
        agent->SetSpeed(2.0f);
        // Slightly wider than the capsule's 0.35, which leaves the body 0.05 of room when the
        // agent passes close to a wall.
        agent->SetRadius(0.4f);
        agent->SetUpdateRotation(false);
        return agent;
    }

    static glm::vec3 At(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }

    // Runs whole frames of one physics step each, `seconds` long, recording where `agent` stood.
    std::vector<glm::vec3> Run(float seconds, const NavMeshAgent* agent = nullptr) {
        std::vector<glm::vec3> track;
        // Adding a half rounds to the nearest count, so a quotient just under 50 still gives 50
        // frames, and Run(step) gives exactly one.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) {
            world.Frame(step);
            if (agent) track.push_back(At(*agent));
        }
        return track;
    }
};

// Whether the walk crossed the line z = 0 at an x inside [xMin, xMax].
bool CrossesAt(const std::vector<glm::vec3>& track, float xMin, float xMax) {
    for (size_t i = 1; i < track.size(); ++i) {
        const glm::vec3 a = track[i - 1], b = track[i];
        // A point exactly on the line counts as the positive side, so a walk that touches it
        // between two steps is counted once.
        if ((a.z < 0) == (b.z < 0)) continue;
        // The signs differ here, so the divisor can't be zero. From (-4, -0.01) to (-3.98, 0.03)
        // in x and z, the line is a quarter of the way along, at x = -3.995.
        const float x = a.x + (b.x - a.x) * (-a.z / (b.z - a.z));
        if (x >= xMin && x <= xMax) return true;
    }
    return false;
}

TEST_F(NavMeshAgentTest, WalksRoundAWallToItsDestination) {
    // A wall across the floor from x = -3 to the east edge: the way round is by its west end.
    Box("Wall", {2.5f, 0.6f, 0}, {11, 1.2f, 0.5f}, true);
    NavMeshAgent* agent = Walker("Walker", {3, 0, -3});
    world.Step(1);
    ASSERT_TRUE(agent->SetDestination({3, 0, 3}));
    const auto track = Run(12.0f, agent);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(Ground(At(*agent), {3, 0, 3}), 0.3f)
        << "it stopped at " << At(*agent).x << ", " << At(*agent).z;
    // The wall ends at x = -3 and the agent's radius is 0.4, so a proper way round passes near
    // -3.4; a crossing from -3.2 eastwards goes through the wall or cuts its end too close.
    EXPECT_FALSE(CrossesAt(track, -3.2f, 8.0f)) << "it walked through the wall";
    EXPECT_NEAR(At(*agent).y, 0.0f, 0.05f) << "the body stands on the floor";
}

TEST_F(NavMeshAgentTest, KeepsToTheSpeedItIsGivenAndSlowsAtOnce) {
    NavMeshAgent* agent = Walker("Walker", {-6, 0, 0});
    world.Step(1);
    // Twelve metres away: the three seconds at speed 2 cover about half of that, so slowing down
    // near the goal doesn't disturb the measurement.
    agent->SetDestination({6, 0, 0});
    Run(2.0f);  // well past the acceleration
    glm::vec3 before = At(*agent);
    Run(1.0f);
    EXPECT_NEAR(Ground(At(*agent), before), 2.0f, 0.1f)
        << "the crowd walks at the speed given, in engine time";

    // The world slows to a tenth: the agent is at a tenth of its pace from the very next step.
    agent->SetSpeed(0.2f);
    before = At(*agent);
    Run(step);
    // One step at 0.2 is 0.004 m, with a millimetre to spare; at the old speed it would be 0.04 m.
    EXPECT_LE(Ground(At(*agent), before), 0.2f * step + 1e-3f);
    before = At(*agent);
    Run(1.0f);
    EXPECT_NEAR(Ground(At(*agent), before), 0.2f, 0.02f);
}

TEST_F(NavMeshAgentTest, TurnsItsBodyOnlyWhenItsOwnTurningIsOn) {
    for (const bool turning : {true, false}) {
        SCOPED_TRACE(turning);
        NavMeshAgent* agent = Walker(turning ? "Turning" : "Straight", {-6, 0, turning ? 3.0f : -3.0f});
        agent->SetUpdateRotation(turning);
        world.Step(1);
        agent->SetDestination({6, 0, turning ? 3.0f : -3.0f});
        Run(1.0f);
        // The body starts out facing +z and walks along +x, so the two cases can't be mistaken for
        // each other; 0.99 allows about 8 degrees.
        const glm::vec3 forward = agent->GetTransform().Forward();
        if (turning)
            EXPECT_GT(forward.x, 0.99f) << "it faces the way it walks (+x)";
        else
            EXPECT_GT(forward.z, 0.99f) << "game code turns it; the agent leaves it facing +z";
    }
}

TEST_F(NavMeshAgentTest, StopsWithinItsStoppingDistance) {
    NavMeshAgent* agent = Walker("Walker", {-6, 0, 0});
    agent->SetStoppingDistance(2.0f);
    world.Step(1);
    agent->SetDestination({4, 0, 0});
    Run(10.0f);
    const float left = Ground(At(*agent), {4, 0, 0});
    EXPECT_LE(left, 2.0f);
    EXPECT_GT(left, 1.0f) << "it braked at the stopping distance instead of walking on";
    EXPECT_LT(glm::length(agent->Velocity()), 0.01f);
}

TEST_F(NavMeshAgentTest, AnAgentOfSpeedZeroIsNotPushedAside) {
    NavMeshAgent* standing = Walker("Standing", {0, 0, 0});
    NavMeshAgent* walking = Walker("Walking", {-4, 0, 0.1f});
    standing->SetSpeed(0.0f);
    world.Step(1);
    const glm::vec3 start = At(*standing);
    // The line passes only 0.1 from the standing agent's centre, far less than their two radii of
    // 0.4, so the walker has to step aside.
    walking->SetDestination({4, 0, 0.1f});
    Run(6.0f);
    EXPECT_LT(Ground(At(*standing), start), 1e-3f);
    EXPECT_GT(At(*walking).x, 3.0f) << "the walker went round it";
}

// Two agents walking at each other along one line: on the same layer they steer apart; on
// different layers (a preview copy and a real enemy) each walks as if the other were not there.
struct Crossing {
    const char* otherLayer;
    bool steersAside;
};

class NavMeshAgentCrossingTest : public NavMeshAgentTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(NavMeshAgentCrossingTest, OnlyAgentsOfOneLayerSteerRoundEachOther) {
    NavMeshAgent* east = Walker("East", {-5, 0, 0});
    NavMeshAgent* west = Walker("West", {5, 0, 0}, GetParam().otherLayer);
    world.Step(1);
    east->SetDestination({5, 0, 0});
    west->SetDestination({-5, 0, 0});
    float aside = 0.0f;
    // Both start on z = 0 and head for points on it, so a sideways step can only come from
    // avoiding the other.
    for (const glm::vec3& p : Run(6.0f, east)) aside = std::max(aside, std::abs(p.z));
    EXPECT_EQ(aside > 0.2f, GetParam().steersAside) << "largest step aside " << aside;
    // With the other on "Shadow" the two stay on one line, so arriving also requires that their
    // capsules don't block each other.
    EXPECT_GT(At(*east).x, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Layers, NavMeshAgentCrossingTest,
                         ::testing::Values(Crossing{"NPC", true}, Crossing{"Shadow", false}));

TEST_F(NavMeshAgentTest, ACopyCarriesOnFromWhereItsOriginalIs) {
    Box("Wall", {2.5f, 0.6f, 0}, {11, 1.2f, 0.5f}, true);
    NavMeshAgent* agent = Walker("Walker", {3, 0, -3});
    world.Step(1);
    agent->SetDestination({3, 0, 3});
    Run(1.0f);
    const int pathPolygons = agent->PathPolygonCount();
    const glm::vec3 velocity = agent->Velocity();
    ASSERT_GT(pathPolygons, 1) << "the original has a way round the wall";
    ASSERT_GT(glm::length(velocity), 1.0f);

    // The copy goes to the copies' layer, as the preview does, and takes over the walk.
    GameObject* copyObject =
        Instantiate(agent->GetGameObject(), At(*agent), agent->GetTransform().Rotation());
    // Changed before the next frame, so no step runs with the copy and its original overlapping on
    // one layer.
    copyObject->SetLayer(world.Settings().NameToLayer("Shadow"));
    NavMeshAgent* copy = copyObject->GetComponent<NavMeshAgent>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->HasDestination());
    EXPECT_EQ(copy->PathPolygonCount(), pathPolygons);
    EXPECT_NEAR(glm::distance(copy->Velocity(), velocity), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(copy->Destination(), agent->Destination()), 0.0f, 1e-4f);

    const glm::vec3 copiedAt = At(*copy);
    Run(step);
    EXPECT_TRUE(copy->IsOnNavMesh());
    // At the full speed of 2 the step is 0.04 m, so a copy that stood still would miss by more
    // than the tolerance.
    EXPECT_NEAR(Ground(At(*copy), copiedAt), glm::length(velocity) * step, 0.02f)
        << "it moves off at the original's pace";
    const auto track = Run(10.0f, copy);
    EXPECT_LT(Ground(At(*copy), {3, 0, 3}), 0.3f);
    EXPECT_FALSE(CrossesAt(track, -3.2f, 8.0f));
    EXPECT_LT(Ground(At(*agent), {3, 0, 3}), 0.3f) << "the original was not held up by its copy";
}

TEST_F(NavMeshAgentTest, SwitchedOffItStandsAndForgetsWhereItWasGoing) {
    NavMeshAgent* agent = Walker("Walker", {-6, 0, 0});
    world.Step(1);
    agent->SetDestination({6, 0, 0});
    Run(1.0f);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->HasDestination());
    EXPECT_FALSE(agent->SetDestination({0, 0, 6}));
    Run(0.5f);  // the body slides to a stop under friction; the agent no longer drives it
    const glm::vec3 stopped = At(*agent);
    Run(1.0f);
    EXPECT_LT(Ground(At(*agent), stopped), 0.05f);

    agent->SetEnabled(true);
    // The agent needs a frame after being switched on to be back on the mesh before it is given a
    // destination.
    Run(step);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({6, 0, 0}));
    Run(7.0f);
    EXPECT_LT(Ground(At(*agent), {6, 0, 0}), 0.3f);
}

}  // namespace
}  // namespace engine
