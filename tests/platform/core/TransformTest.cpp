/*
 * Checks the transform mathematics: Euler angles, parent and child poses, reparenting, world
 * matrices, LookAt and lookup by path. Most checks compare vectors through ExpectNear with a small
 * tolerance, while the matrix test asks for exact equality. The tests that need objects keep a
 * World alive around them and work on references to the objects' transforms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// The tolerance of 0.0001 is absolute and applies to each component on its own. The text in what
// tells apart the many calls within one test.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z
        << ")";
}

TEST(TransformTest, EulerAnglesRoundTripAndForward) {
    // The angles lie from 0 up to 360 and the pitch stays below 90, where a rotation has just one
    // such triple. At a pitch of 90 yaw and roll merge, and the same numbers couldn't be expected
    // back.
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 0}, {10, 200, 350}, {80, 10, 20}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = Transform::FromEuler(e);
        ExpectNear(Transform::ToEuler(q), e, "round trip");
    }
    ExpectNear(Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0},
               "yaw 90 turns forward to +x");
    ExpectNear(Transform::FromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}, "pitch 90 looks down");
}

TEST(TransformTest, HierarchyComposesAndReparentingKeepsWorldPose) {
    World world;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->GetTransform());
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // Scale comes first, then turn, then shift: (0,0,1) doubles to (0,0,2), yaw 90 turns it to
    // (2,0,0), and the parent's position makes it (12,0,0).
    ExpectNear(c.Position(), {12, 0, 0}, "child world position");
    ExpectNear(c.Forward(), {1, 0, 0}, "child inherits rotation");
    // The point doubles to (0,2,0), yaw leaves the y axis alone, and the shift gives (10,2,0).
    ExpectNear(p.TransformPoint({0, 1, 0}), {10, 2, 0}, "TransformPoint");
    ExpectNear(p.InverseTransformPoint({12, 0, 0}), {0, 0, 1}, "InverseTransformPoint");

    // With no second argument the world pose is kept, so the local position has to change from
    // (0,0,1) to (12,0,0).
    c.SetParent(nullptr);
    ExpectNear(c.Position(), {12, 0, 0}, "world position kept");
    ExpectNear(c.Forward(), {1, 0, 0}, "world rotation kept");
    EXPECT_EQ(p.ChildCount(), 0u);
}

TEST(TransformTest, ReparentingWithoutKeepingWorldPoseMovesTheSubtreeWithTheNewParent) {
    World world;
    Transform& a = GameObject::Create("A")->GetTransform();
    Transform& b = GameObject::Create("B")->GetTransform();
    Transform& c = GameObject::Create("C", &a)->GetTransform();
    Transform& d = GameObject::Create("D", &c)->GetTransform();
    a.SetPosition({1, 0, 0});
    b.SetPosition({0, 0, 5});
    b.SetEulerAngles({0, 90, 0});
    c.SetLocalPosition({0, 0, 1});
    d.SetLocalPosition({0, 1, 0});
    // World poses read before the move are cached; the move must not leave them stale.
    ExpectNear(c.Position(), {1, 0, 1}, "before, child");
    ExpectNear(d.Position(), {1, 1, 1}, "before, grandchild");

    // Passing false keeps the local pose instead. Under b, (0,0,1) turns to (1,0,0) and shifts to
    // (1,0,5); d, one unit above c, ends at (1,1,5).
    c.SetParent(&b, false);
    ExpectNear(c.LocalPosition(), {0, 0, 1}, "local pose kept");
    ExpectNear(c.Position(), {1, 0, 5}, "child follows the new parent");
    ExpectNear(d.Position(), {1, 1, 5}, "grandchild follows too");
    ExpectNear(c.Forward(), {1, 0, 0}, "and turns with it");
}

// Physics and drawing compare world matrices to the bit (a collider that has not moved is left
// alone), so the world matrix is exactly the product of every level's shift, turn and scale.
TEST(TransformTest, WorldMatricesAreTheProductsOfEachLevelsShiftTurnAndScale) {
    struct Level {
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 scale;
    };
    // The chains mix uneven and negative scales with turns. Such products can contain shear, which
    // no single shift, turn and scale can express, so a world matrix rebuilt from those three
    // would differ.
    const Level chains[][4] = {
        {{{10, 0, -3}, {0, 90, 0}, {2, 2, 2}},
         {{0.1f, 1.3f, 0}, {12.5f, 33.3f, 71}, {1, 1, 1}},
         {{-0.0f, 0.25f, 7}, {300, 10, 20}, {0.5f, 3, 1.25f}},
         {{1e-3f, -4, 2.5f}, {0, 0, 0}, {1, 1, 1}}},
        {{{-0.0f, -0.0f, -0.0f}, {45, 45, 45}, {-1, 1, 1}},
         {{3, -2, 1}, {179, 1, 359}, {1, -2, 0.3f}},
         {{0, 0, 0}, {90, 0, 90}, {1e-4f, 1, 1e4f}},
         {{-7.75f, 0.001f, 12}, {5, 200, 80}, {1, 1, 1}}},
    };
    World world;
    for (const auto& chain : chains) {
        Transform* parent = nullptr;
        glm::mat4 expected(1.0f);
        for (const Level& level : chain) {
            Transform& t = GameObject::Create("Level", parent)->GetTransform();
            t.SetLocalPosition(level.position);
            t.SetLocalRotation(Transform::FromEuler(level.euler));
            t.SetLocalScale(level.scale);
            // The rotation is read back from the transform, so whatever the setter may do to the
            // quaternion is in both sides of the comparison.
            const glm::mat4 local = glm::translate(glm::mat4(1.0f), level.position) *
                                    glm::mat4_cast(t.LocalRotation()) *
                                    glm::scale(glm::mat4(1.0f), level.scale);
            // Floating-point products depend on their grouping, so the expected value is built
            // from the root down, one level at a time. The root takes its local matrix as it is,
            // without a multiplication by identity.
            expected = parent ? expected * local : local;
            const glm::mat4& m = t.LocalToWorldMatrix();
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) {
                    // Exact on purpose, with no tolerance. Since == treats -0 and +0 as equal, the
                    // signs of the position column are compared separately below.
                    EXPECT_EQ(m[c][r], expected[c][r]) << "column " << c << ", row " << r;
                    // A position of -0 reads +0, as the products give it.
                    if (c == 3) {
                        EXPECT_EQ(std::signbit(m[c][r]), std::signbit(expected[c][r])) << "row " << r;
                    }
                }
            parent = &t;
        }
    }
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
    World world;
    Transform& t = GameObject::Create("T")->GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, 5});
    ExpectNear(t.Forward(), {0, 0, 1}, "straight ahead");
    // The target is 4 units away along -x at the same height, so the direction is (-1,0,0) and the
    // up axis needs no tilt.
    t.LookAt({-3, 0, 1});
    ExpectNear(t.Forward(), {-1, 0, 0}, "to the left");
    ExpectNear(t.Up(), {0, 1, 0}, "stays upright");
}

TEST(TransformTest, FindByPath) {
    World world;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->GetTransform());
    GameObject* c = GameObject::Create("C", &b->GetTransform());
    // The path starts below the transform it's called on, so "A" isn't part of it.
    EXPECT_EQ(a->GetTransform().Find("B/C"), &c->GetTransform());
    // "B" exists but "X" doesn't; a partial match gives a null pointer, not the last object found.
    EXPECT_EQ(a->GetTransform().Find("B/X"), nullptr);
}

}  // namespace
