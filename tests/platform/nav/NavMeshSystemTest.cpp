#include "platform/nav/NavMeshSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "support/LogCapture.h"
#include "support/TestAssets.h"

namespace engine {
namespace {

// A box collider on the Default layer; with `moving` it is carried by a rigid body.
std::string BoxText(const char* name, glm::vec3 position, glm::vec3 size, bool moving = false) {
    auto v = [](glm::vec3 p) {
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
    };
    return std::string(R"({"name": ")") + name + R"(", "position": )" + v(position) + R"(, "components": [)" +
           (moving ? R"({"type": "Rigidbody", "fields": {"_isKinematic": true}}, )" : "") +
           R"({"type": "BoxCollider", "fields": {"_size": )" + v(size) + "}}]}";
}

std::string SceneText(const std::vector<std::string>& objects) {
    std::string text = R"({"objects": [)";
    for (size_t i = 0; i < objects.size(); ++i) text += (i ? ", " : "") + objects[i];
    return text + "]}";
}

// A 12 x 12 floor with its top at y = 0.
const std::string kFloor = BoxText("Floor", {0, -0.25f, 0}, {12, 0.5f, 12});

float Length(const std::vector<glm::vec3>& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

// Whether a segment of the path crosses the line z = 0 at an x inside [xMin, xMax].
bool PathCrossesAt(const std::vector<glm::vec3>& path, float xMin, float xMax) {
    for (size_t i = 1; i < path.size(); ++i) {
        const glm::vec3 a = path[i - 1], b = path[i];
        if ((a.z < 0) == (b.z < 0)) continue;
        const float x = a.x + (b.x - a.x) * (-a.z / (b.z - a.z));
        if (x >= xMin && x <= xMax) return true;
    }
    return false;
}

struct NavMeshSystemTest : ::testing::Test {
    testing_support::TestAssets files;
    World world;
    NavMeshSystem& navigation = world.GetSystem<NavMeshSystem>();

    void Load(const char* name, const std::string& text, bool additive = false) {
        files.Write(std::string("scenes/") + name + ".json", text);
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow(name, additive, &error)) << error;
        world.Step(1);
    }
};

TEST_F(NavMeshSystemTest, PathGoesRoundAWallFromStartToEnd) {
    // A wall across the floor from x = -3 to x = 6 (the east edge): the only way is round its west end.
    Load("Walled", SceneText({kFloor, BoxText("Wall", {1.5f, 0.6f, 0}, {9, 1.2f, 0.5f})}));
    std::vector<glm::vec3> path;
    ASSERT_TRUE(navigation.FindPath({2, 0, -3}, {2, 0, 3}, path));
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(glm::distance(path.front(), glm::vec3(2, 0, -3)), 0.0f, 0.15f);
    EXPECT_NEAR(glm::distance(path.back(), glm::vec3(2, 0, 3)), 0.0f, 0.15f);
    EXPECT_FALSE(PathCrossesAt(path, -3.2f, 6.0f)) << "the path runs through the wall";
    EXPECT_GT(Length(path), 6.0f + 2.0f);
}

TEST_F(NavMeshSystemTest, NoPathIntoAClosedBox) {
    // Four walls round the square |x - 3| < 1, |z - 3| < 1.
    Load("Boxed", SceneText({kFloor, BoxText("N", {3, 0.6f, 4.25f}, {3, 1.2f, 0.5f}),
                             BoxText("S", {3, 0.6f, 1.75f}, {3, 1.2f, 0.5f}),
                             BoxText("E", {4.25f, 0.6f, 3}, {0.5f, 1.2f, 3}),
                             BoxText("W", {1.75f, 0.6f, 3}, {0.5f, 1.2f, 3})}));
    std::vector<glm::vec3> path{{9, 9, 9}};
    EXPECT_FALSE(navigation.FindPath({-3, 0, -3}, {3, 0, 3}, path));
    EXPECT_TRUE(path.empty());
    // The inside is walkable in itself, only not reachable.
    const auto inside = navigation.NearestPoint({3, 0.5f, 3});
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->y, 0.0f, 0.15f);
    EXPECT_TRUE(navigation.FindPath({2.8f, 0, 2.8f}, {3.2f, 0, 3.2f}, path));
}

TEST_F(NavMeshSystemTest, BodiesThatMoveAreNoObstacles) {
    Load("Crowded", SceneText({kFloor, BoxText("Crate", {0, 0.6f, 0}, {11, 1.2f, 1}, true)}));
    std::vector<glm::vec3> path;
    ASSERT_TRUE(navigation.FindPath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_EQ(path.size(), 2u);  // straight through where the crate stands
}

TEST_F(NavMeshSystemTest, RebuildsAfterALevelLoads) {
    Load("Open", SceneText({kFloor}));
    std::vector<glm::vec3> path;
    ASSERT_TRUE(navigation.FindPath({2, 0, -3}, {2, 0, 3}, path));
    EXPECT_EQ(path.size(), 2u);
    const int before = navigation.PolygonCount();

    Load("Wall", SceneText({BoxText("Wall", {1.5f, 0.6f, 0}, {9, 1.2f, 0.5f})}), true);
    ASSERT_TRUE(navigation.FindPath({2, 0, -3}, {2, 0, 3}, path));
    EXPECT_GE(path.size(), 3u);
    EXPECT_FALSE(PathCrossesAt(path, -3.2f, 6.0f));
    EXPECT_NE(navigation.PolygonCount(), before);
}

TEST_F(NavMeshSystemTest, AColliderFarAwayIsLeftOutWithAMessageAndTheRestIsWalkedOn) {
    testing_support::LogCapture log;
    for (const float far : {1e10f, -2e5f, 3e38f}) {
        Load("Far", SceneText({kFloor, BoxText("Lost", {far, 0, 0}, {1, 1, 1})}));
        std::vector<glm::vec3> path;
        EXPECT_TRUE(navigation.FindPath({0, 0, -3}, {0, 0, 3}, path)) << far;
        EXPECT_EQ(path.size(), 2u) << far;
        ASSERT_FALSE(log.warnings.empty()) << far;
        EXPECT_NE(log.warnings.back().find("navigation mesh: 'Lost' at ("), std::string::npos)
            << log.warnings.back();
        EXPECT_NE(log.warnings.back().find("reaches beyond 100000 units from the origin; it is left out"),
                  std::string::npos)
            << log.warnings.back();
        log.warnings.clear();
    }
}

TEST_F(NavMeshSystemTest, ObstaclesAreCutOutTopsIncluded) {
    // A plain box is walkable on top (a wide crate); one marked as an obstacle is not.
    std::string crate = BoxText("Crate", {-3, 0.6f, 3}, {3, 1.2f, 3});
    std::string block = BoxText("Block", {3, 0.6f, 3}, {3, 1.2f, 3});
    block.insert(block.find("{\"type\": \"BoxCollider\""), R"({"type": "NavMeshObstacle"}, )");
    const std::uint32_t before = navigation.BuildCount();
    Load("Blocks", SceneText({kFloor, crate, block}));
    EXPECT_GT(navigation.BuildCount(), before) << "built when the level loaded";
    const auto onCrate = navigation.NearestPoint({-3, 1.2f, 3}, {0.5f, 0.3f, 0.5f});
    ASSERT_TRUE(onCrate);
    EXPECT_NEAR(onCrate->y, 1.2f, 0.15f);
    EXPECT_FALSE(navigation.NearestPoint({3, 1.2f, 3}, {0.5f, 0.3f, 0.5f})) << "the block's top is walkable";
    EXPECT_FALSE(navigation.NearestPoint({3, 0, 3}, {0.5f, 0.3f, 0.5f}))
        << "the ground under the block is walkable";
}

TEST_F(NavMeshSystemTest, NoGroundIsWalkableInsideATallBlock) {
    // Boxes taller than a walker: the floor inside them is no island to be sent to.
    struct Case {
        const char* name;
        bool obstacle;
        float height;
    };
    for (const Case& c : {Case{"tall obstacle", true, 3.0f}, Case{"tall crate", false, 2.5f},
                          Case{"low obstacle", true, 1.2f}}) {
        std::string block = BoxText("Block", {2, c.height / 2, 2}, {3, c.height, 3});
        if (c.obstacle)
            block.insert(block.find("{\"type\": \"BoxCollider\""), R"({"type": "NavMeshObstacle"}, )");
        Load("Tall", SceneText({kFloor, block}));
        // The ground nearest to the block's middle is round its sides, not under it.
        const auto nearest = navigation.NearestPoint({2, 0, 2}, {3, 0.3f, 3});
        ASSERT_TRUE(nearest) << c.name;
        EXPECT_GE(std::max(std::abs(nearest->x - 2), std::abs(nearest->z - 2)), 1.5f) << c.name;
        std::vector<glm::vec3> path;
        EXPECT_TRUE(navigation.FindPath({-3, 0, -3}, {5, 0, 5}, path)) << c.name << ": the floor round it";
    }
}

TEST_F(NavMeshSystemTest, ATurnedBlockIsCutOutAlongItsOwnSides) {
    // A 2 x 2 obstacle turned 45 degrees: a diamond reaching 1.41 from its middle along x and z.
    std::string block = BoxText("Block", {0, 0.6f, 0}, {2, 1.2f, 2});
    block.insert(block.find(R"(, "components")"), R"(, "rotation": [0, 45, 0])");
    block.insert(block.find("{\"type\": \"BoxCollider\""), R"({"type": "NavMeshObstacle"}, )");
    Load("Turned", SceneText({kFloor, block}));
    // Nothing walkable inside the diamond or within the walker's radius of it...
    const auto nearest = navigation.NearestPoint({0, 0, 0}, {3, 0.3f, 3});
    ASSERT_TRUE(nearest);
    EXPECT_GE((std::abs(nearest->x) + std::abs(nearest->z)) / std::sqrt(2.0f), 1.0f + 0.25f);
    // ...but the floor in the corners of the block's square bounds, off its sides, is walked on.
    const auto corner = navigation.NearestPoint({1.2f, 0, 1.2f}, {0.1f, 0.3f, 0.1f});
    ASSERT_TRUE(corner) << "the block's square bounds were cut out instead of the block";
    std::vector<glm::vec3> path;
    ASSERT_TRUE(navigation.FindPath({-3, 0, 0}, {3, 0, 0}, path));
    EXPECT_GE(path.size(), 3u) << "straight through the block";
}

TEST_F(NavMeshSystemTest, AVastLevelIsSampledCoarselyInsteadOfSlowly) {
    // 120 m across at 0.15 m cells would be 800 cells a side; the grid keeps to its bound.
    Load("Vast", SceneText({BoxText("Floor", {0, -0.25f, 0}, {120, 0.5f, 120})}));
    std::vector<glm::vec3> path;
    ASSERT_TRUE(navigation.FindPath({-50, 0, -50}, {50, 0, 50}, path));
    EXPECT_EQ(path.size(), 2u);
}

TEST_F(NavMeshSystemTest, AColliderFarAwayGivesAMessageInsteadOfAGridTooBigToMake) {
    // Within the 100 km a collider may reach, but too far for cells the walker fits in.
    testing_support::LogCapture log;
    for (const float far : {5e4f, 9e4f}) {
        Load("Far", SceneText({kFloor, BoxText("Lost", {far, 0, 0}, {1, 1, 1})}));
        std::vector<glm::vec3> path;
        EXPECT_FALSE(navigation.FindPath({0, 0, -3}, {0, 0, 3}, path)) << far;
        EXPECT_EQ(navigation.PolygonCount(), 0);
    }
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_NE(log.warnings.back().find("navigation mesh: the static colliders span"), std::string::npos)
        << log.warnings.back();
    // The same floor without the stray box is walked on as before.
    Load("Near", SceneText({kFloor}));
    std::vector<glm::vec3> path;
    EXPECT_TRUE(navigation.FindPath({0, 0, -3}, {0, 0, 3}, path));
}

TEST_F(NavMeshSystemTest, NothingToWalkOnFindsNothing) {
    Load("Empty", SceneText({}));
    std::vector<glm::vec3> path;
    EXPECT_FALSE(navigation.FindPath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_FALSE(navigation.NearestPoint({0, 0, 0}));
    EXPECT_EQ(navigation.PolygonCount(), 0);
}

}  // namespace
}  // namespace engine
