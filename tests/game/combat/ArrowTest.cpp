#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FightScene.h"
#include "game/combat/Arrow.h"
#include "game/combat/ArrowMovement.h"
#include "platform/core/Random.h"

namespace fight_test {
namespace {

/// The shipped bolt called `name`, at `position`, turned `yaw` degrees about y (0 flies along +z).
json Bolt(const std::string& name, const glm::vec3& position, float yaw,
          const json& overrides = json::object()) {
    return {{"prefab", "Combat/Arrow"},
            {"id", name},
            {"name", name},
            {"position", {position.x, position.y, position.z}},
            {"rotation", {0, yaw, 0}},
            {"overrides", overrides}};
}

json Wall(const glm::vec3& position) {
    return {{"name", "Wall"},
            {"position", {position.x, position.y, position.z}},
            {"components", {{{"type", "BoxCollider"}, {"fields", {{"_size", {4, 3, 0.2}}}}}}}};
}

using ArrowTest = FightFixture;

TEST_F(ArrowTest, ABoltHurtsTheHeroItHitsOnceAndAnythingElseItHitsNotAtAllAndIsGoneEitherWay) {
    const struct {
        const char* what;
        std::vector<json> enemies;
        std::vector<json> extra;
        float heroHealth;
        float enemyHealth;
    } cases[] = {
        {"flying into the hero", {}, {Bolt("Bolt", {0, 1.2f, -4}, 0)}, 0.5f, 1.0f},
        {"shot from inside the hero", {}, {Bolt("Bolt", {0, 1.2f, 0}, 0)}, 0.5f, 1.0f},
        {"stopped by a wall", {}, {Bolt("Bolt", {0, 1.2f, -4}, 0), Wall({0, 1.5f, -2})}, 1.0f, 1.0f},
        {"into an enemy", {Enemy("Guard", {4, 0, 0})}, {Bolt("Bolt", {2, 1.2f, 0}, 90)}, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        engine::World world;
        Load(c.enemies, c.extra);
        const engine::Ref<engine::GameObject> bolt(testing_support::Named("Bolt"));
        ASSERT_TRUE(bolt) << c.what;

        world.Step(90);  // well past the contact: the bolt covers 4 units a second

        EXPECT_FALSE(bolt) << c.what;
        EXPECT_FLOAT_EQ(HealthOf(Hero()), c.heroHealth) << c.what;
        if (!c.enemies.empty()) {
            EXPECT_FLOAT_EQ(HealthOf(EnemyNamed("Guard")), c.enemyHealth) << c.what;
        }
        world.Step(60);
        EXPECT_FLOAT_EQ(HealthOf(Hero()), c.heroHealth) << c.what << ": hurt once only";
    }
}

TEST_F(ArrowTest, ABoltFliesInItsFlowFrozenWhileTheWorldIsSlowedWithItsPreviewCopyFlyingAhead) {
    // Flying along +x, far from everything; it lives 1 s of its flow's time.
    Load({}, {Bolt("Bolt", {5, 1.2f, -10}, 90, {{"lifetime", {{"fields", {{"_lifeTime", 1.0}}}}}})});
    const engine::Ref<engine::GameObject> bolt(testing_support::Named("Bolt"));
    ASSERT_TRUE(bolt);
    const float start = bolt->GetTransform().Position().x;
    world.Step(30);  // half a second
    const glm::vec3 before = bolt->GetTransform().Position();
    EXPECT_NEAR(before.x - start, 2.0f, 0.15f);
    EXPECT_FLOAT_EQ(before.y, 1.2f);

    // The finger goes down: the real world stops.
    PhysicalEnvironment::SetPrimaryFlow({0.0f, 0.0f});
    world.Step();
    const engine::Ref<engine::GameObject> copy(testing_support::Named("Bolt(Shadow)"));
    ASSERT_TRUE(copy) << "the bolt shows in the preview";
    EXPECT_EQ(copy->Layer(), engine::World::Current().Settings().NameToLayer("Shadow"));
    EXPECT_EQ(copy->GetComponent<Arrow>()->PhysicalFlow(), PhysicalEnvironment::PhysicalFlow::Secondary);
    world.Step(20);
    EXPECT_NEAR(bolt->GetTransform().Position().x, before.x, 1e-4f) << "the real bolt stands still";
    ASSERT_TRUE(copy);
    EXPECT_GT(copy->GetTransform().Position().x, before.x + 1.0f) << "its copy flies ahead";

    // The copy was born at the bolt's age, so its life runs out half a second into the preview; the
    // frozen real bolt does not age.
    world.Step(20);
    EXPECT_FALSE(copy);
    world.Step(120);
    EXPECT_TRUE(bolt);

    // The finger is lifted: the bolt flies on from where it stood and lives its last half second.
    PhysicalEnvironment::SetPrimaryFlow({1.0f, 0.02f});
    world.Step(10);
    ASSERT_TRUE(bolt);
    EXPECT_NEAR(bolt->GetTransform().Position().x - before.x, 4.0f * 10 / 60, 0.1f);
    world.Step(30);
    EXPECT_FALSE(bolt);
}

TEST_F(ArrowTest, ABoltWithoutASpeedDrawsThreeOrFourAndItsPreviewCopyKeepsTheDrawnSpeed) {
    engine::Random::Seed(7);
    std::vector<json> bolts;
    for (int i = 0; i < 12; ++i)
        bolts.push_back(Bolt("Bolt" + std::to_string(i), {-6.0f + i, 1.2f, -12}, 180,
                             {{"movement", {{"fields", {{"_speed", 0.0}}}}}}));
    Load({}, bolts);
    std::set<float> drawn;
    for (int i = 0; i < 12; ++i) {
        const float speed = On<ArrowMovement>("Bolt" + std::to_string(i))->Speed();
        EXPECT_TRUE(speed == 3.0f || speed == 4.0f) << speed;
        drawn.insert(speed);
    }
    EXPECT_EQ(drawn.size(), 2u) << "each bolt draws its own";

    PhysicalEnvironment::SetPrimaryFlow({0.0f, 0.0f});
    world.Step();
    for (int i = 0; i < 12; ++i) {
        const std::string name = "Bolt" + std::to_string(i);
        const ArrowMovement* copy = CopyOf<ArrowMovement>(name);
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_EQ(copy->Speed(), On<ArrowMovement>(name)->Speed()) << name;
    }
}

}  // namespace
}  // namespace fight_test
