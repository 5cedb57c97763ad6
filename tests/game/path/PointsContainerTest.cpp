/*
 * Checks that PointsContainer updates its list and its running length before it raises an event.
 * The fixture subscribes to both events and records the container's state inside the callbacks, so
 * the tests compare what a listener could read at that moment, in the order the events came.
 */
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "game/path/PointsContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

/// What a listener sees of the container when an event reaches it.
struct Seen {
    std::string event;
    size_t count;
    float distance;
    // Stays false for clear events, which carry no point to compare.
    bool newPointIsLast;

    // Compares the floats exactly, which works because the distances used come out as whole
    // numbers.
    friend bool operator==(const Seen&, const Seen&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Seen& s) {
        return os << s.event << " count " << s.count << " distance " << s.distance << " last "
                  << s.newPointIsLast;
    }
};

// The world is declared first because members are built in that order, so it exists by the time
// the container's GameObject is created.
struct PointsContainerTest : ::testing::Test {
    engine::World world;
    PointsContainer* container = engine::GameObject::Create("Hero")->AddComponent<PointsContainer>();
    std::vector<Seen> seen;

    void SetUp() override {
        container->AddingPoint.Subscribe([this](const glm::vec3& p) {
            seen.push_back({"add", container->Points().size(), container->DistanceBetweenPoints(),
                            container->Points().back() == p});
        });
        container->ClearContainer.Subscribe([this] {
            seen.push_back({"clear", container->Points().size(), container->DistanceBetweenPoints(), false});
        });
    }
};

TEST_F(PointsContainerTest, ListenersSeeEachPointAlreadyAddedAndCountedInTheLength) {
    // Taken while the list is still empty: had Points returned a copy, this would stay empty and
    // the last check would fail.
    const std::vector<glm::vec3>& live = container->Points();

    for (const glm::vec3& p : {glm::vec3(0, 0, 0), glm::vec3(3, 4, 0), glm::vec3(3, 4, 12)})
        container->AddPoint(p);

    EXPECT_EQ(seen,
              (std::vector<Seen>{{"add", 1, 0.0f, true}, {"add", 2, 5.0f, true}, {"add", 3, 17.0f, true}}));
    EXPECT_EQ(live, (std::vector<glm::vec3>{{0, 0, 0}, {3, 4, 0}, {3, 4, 12}})) << "Points is the live list";
}

// After a clear, the first point adds no length, so the gap from (0, 0, 2) to (5, 0, 0) is not
// counted and the next point gives 1.
TEST_F(PointsContainerTest, ClearEmptiesThenAnnouncesEvenWhenAlreadyEmptyAndTheLengthStartsAfresh) {
    container->AddPoint({0, 0, 0});
    container->AddPoint({0, 0, 2});

    container->Clear();
    container->Clear();
    container->AddPoint({5, 0, 0});
    container->AddPoint({5, 0, 1});

    EXPECT_EQ(seen, (std::vector<Seen>{{"add", 1, 0.0f, true},
                                       {"add", 2, 2.0f, true},
                                       {"clear", 0, 0.0f, false},
                                       {"clear", 0, 0.0f, false},
                                       {"add", 1, 0.0f, true},
                                       {"add", 2, 1.0f, true}}));
}

}  // namespace
