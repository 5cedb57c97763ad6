/*
 * Checks what a raycast reports. The first test lines up a trigger, a solid box and a box with a
 * body along the x axis, then varies distance, mask and trigger choice to change which one is hit;
 * the second casts at a mesh moved and scaled after a step. In the first, the World must exist
 * before Layer is called, which looks names up in the current world.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

using namespace engine;
using physics_test::Box;
using physics_test::Layer;
using physics_test::Shape;

namespace {

TEST(RaycastTest, FindsTheNearestColliderAllowedByDistanceMaskAndTriggerChoice) {
    World world;
    auto* mist = Shape<BoxCollider>("Mist", {3, 0, 0}, [](BoxCollider& b) { b.SetIsTrigger(true); });
    auto* wall = Shape<BoxCollider>("Wall", {5, 0, 0}, [](auto&) {});
    Rigidbody* far = Box("Far", {10, 0, 0});
    far->SetUseGravity(false);
    far->GetGameObject().SetLayer(Layer("Character"));
    // A mask carries one bit per layer, at the position given by the layer's number.
    const uint32_t character = 1u << Layer("Character");

    struct Case {
        const char* what;
        float maxDistance;
        uint32_t mask;
        Physics::QueryTriggers triggers;
        const Collider* expected;
        float distance;
    };
    // The boxes are one unit wide, so the ray from the origin meets each face half a unit before
    // its centre: 3 - 0.5 = 2.5, 5 - 0.5 = 4.5, 10 - 0.5 = 9.5. A maximum of 4.4 ends just short
    // of the wall.
    const Case cases[] = {
        {"triggers are hit", 100.0f, Physics::AllLayers, Physics::QueryTriggers::Hit, mist, 2.5f},
        {"triggers left out, the nearest solid wins", 100.0f, Physics::AllLayers,
         Physics::QueryTriggers::Ignore, wall, 4.5f},
        {"beyond the maximum distance", 4.4f, Physics::AllLayers, Physics::QueryTriggers::Ignore, nullptr,
         0.0f},
        {"the mask leaves out the nearer layers", 100.0f, character, Physics::QueryTriggers::Hit,
         far->GetGameObject().GetComponent<Collider>(), 9.5f},
        {"an empty mask hits nothing", 100.0f, 0u, Physics::QueryTriggers::Hit, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made afresh for each case, because a miss is expected to leave the collider null.
        RaycastHit hit;
        // The direction need not be of unit length.
        const bool got = Physics::Raycast({0, 0, 0}, {4, 0, 0}, c.maxDistance, hit, c.mask, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr);
        EXPECT_EQ(hit.collider.Get(), c.expected);
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::length(hit.point - glm::vec3(c.distance, 0, 0)), 0.0f, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, hit))
        << "by default every layer but Ignore Raycast";
    EXPECT_EQ(hit.collider.Get(), mist) << "and triggers too";
    mist->GetGameObject().SetLayer(Layer("Ignore Raycast"));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, hit));
    EXPECT_EQ(hit.collider.Get(), wall);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, hit, character));
    EXPECT_EQ(hit.GetRigidbody(), far);
}

TEST(RaycastTest, HitsAMeshMovedByCodeWhereItIsNow) {
    World world;
    auto* ground = Shape<MeshCollider>("Ground", {0, 0, 0}, [](MeshCollider& m) {
        m.SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    });
    world.Step(1, 0.02f);
    // No step follows these changes, so the raycast has to see the new pose without one.
    ground->GetTransform().SetPosition({0, 1, 0});
    ground->GetTransform().SetLocalScale({2, 1, 2});
    RaycastHit hit;
    // x = 8 lies outside the unscaled edge at 5 but inside the scaled one at 5 * 2 = 10, and x =
    // 11 outside both. From y = 10 down to y = 1 is 9 units.
    ASSERT_TRUE(Physics::Raycast({8, 10, 0}, {0, -1, 0}, 50.0f, hit));
    EXPECT_EQ(hit.collider.Get(), ground);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({11, 10, 0}, {0, -1, 0}, 50.0f, hit)) << "beyond the scaled mesh's edge";
}

}  // namespace
