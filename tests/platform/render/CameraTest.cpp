/*
 * Checks how a camera turns world points into screen pixels and back, how it builds rays and
 * frustum planes, and which camera counts as the main one. Each test poses a camera through its
 * transform and compares the result with hand-worked numbers or with a second route to the same
 * answer, such as the matrices or the inverse conversion. A screen point holds pixels in x and y,
 * with y growing upward, and in z the distance along the camera's forward axis.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/GeometryUtility.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Cloner.h"

using namespace engine;

namespace {

struct CameraTest : ::testing::Test {
    // The resolution is static, so it would carry over from a test that ends in portrait and move
    // the centre at 640, 360 that other tests expect.
    void TearDown() override { Screen::SetResolution(1280, 720); }

    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler, const char* tag = "Untagged") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->GetTransform().SetPosition(position);
        go->GetTransform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }

    // GameObject::Create is given no world, so this one has to exist before a test body makes its
    // first object. It is destroyed after TearDown, together with the fixture.
    World world;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what, float eps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

struct Pose {
    glm::vec3 position, euler;
};
// From no turn at all, through pitch alone and pitch with yaw, to all three angles at once, so a
// wrong rotation order cannot hide behind a zero angle.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{3, 8, -10}, {35, 0, 0}},
    {{-2, 5, 4}, {20, 135, 0}},
    {{1, 2, 3}, {-10, 250, 15}},
};

TEST_F(CameraTest, PointStraightAheadProjectsToTheScreenCentreAtItsDistance) {
    for (const Pose& pose : kPoses) {
        Camera* cam = MakeCamera(pose.position, pose.euler);
        const Transform& t = cam->GetTransform();
        for (float distance : {0.5f, 7.0f, 400.0f}) {
            const glm::vec3 p = cam->WorldToScreenPoint(t.Position() + t.Forward() * distance);
            // z must come back as the distance in world units, not as a depth squeezed into 0 to
            // 1. The centre is half of 1280 by 720.
            ExpectNear(p, {640, 360, distance}, "pose " + std::to_string(pose.euler.y), 1e-2f);
        }
    }
}

TEST_F(CameraTest, MatricesProjectLikeWorldToScreenPoint) {
    Camera* cam = MakeCamera({-2, 5, 4}, {20, 135, 0});
    // Matrices apply from right to left: the view takes the world point into camera space first,
    // then the projection takes it to clip space.
    const glm::mat4 viewProjection = cam->ProjectionMatrix() * cam->ViewMatrix();
    const Transform& t = cam->GetTransform();
    // Offsets in the camera's own axes, so z is the expected screen depth. The last one, at 999,
    // stays inside the volume only while the default far plane lies beyond it.
    const glm::vec3 offsets[] = {{0, 0, 5}, {1, 1, 5}, {-2, 0.5f, 12}, {3, -1.5f, 6}, {0, 0, 999}};
    for (const glm::vec3& local : offsets) {
        const glm::vec3 world = t.Position() + t.Rotation() * local;
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const glm::vec3 screen = cam->WorldToScreenPoint(world);
        const std::string what = "local (" + std::to_string(local.x) + ", " + std::to_string(local.y) + ")";
        // Normalized coordinates run from -1 to 1, so adding 1 and halving gives the share of the
        // screen: 0 becomes 0.5 and then pixel 640.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, screen.x, 1e-2f) << what;
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, screen.y, 1e-2f) << what;
        EXPECT_NEAR(screen.z, local.z, 1e-3f) << what;
        EXPECT_GT(clip.w, 0.0f) << what << ": in front of the camera";
        EXPECT_GT(ndc.z, -1.0f) << what;
        EXPECT_LT(ndc.z, 1.0f) << what;
    }
    // Right of the camera is right on the screen, up is up: the view's mirror of z is undone.
    EXPECT_GT(cam->WorldToScreenPoint(t.Position() + t.Forward() * 5.0f + t.Right()).x, 640.0f);
    EXPECT_GT(cam->WorldToScreenPoint(t.Position() + t.Forward() * 5.0f + t.Up()).y, 360.0f);
}

TEST_F(CameraTest, RayThroughTheCentreRunsAlongForwardFromTheNearPlane) {
    for (const Pose& pose : kPoses) {
        Camera* cam = MakeCamera(pose.position, pose.euler);
        const Transform& t = cam->GetTransform();
        const Ray ray = cam->ScreenPointToRay({640, 360, 0});
        ExpectNear(ray.direction, t.Forward(), "direction", 1e-5f);
        ExpectNear(ray.origin, t.Position() + t.Forward() * cam->NearClipPlane(), "origin", 1e-5f);
    }
}

TEST_F(CameraTest, RaysAndScreenPointsAreInverse) {
    const glm::vec2 pixels[] = {{0, 0}, {1280, 720}, {0, 720}, {1280, 0}, {100, 600}, {640, 10}};
    // Landscape and portrait, so that a swapped or inverted aspect ratio shows up. The resolution
    // is set before the camera is made.
    for (glm::ivec2 resolution : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
        Screen::SetResolution(resolution.x, resolution.y);
        Camera* cam = MakeCamera({1, 2, 3}, {-10, 250, 15});
        cam->SetFieldOfView(50);
        for (glm::vec2 px : pixels) {
            // The pixels are listed for 1280 by 720 and stretched to the current size. In portrait
            // {100, 600} becomes {56.25, 1066.67}, and corners stay corners.
            const glm::vec2 pixel = px * glm::vec2(resolution) / glm::vec2(1280, 720);
            const Ray ray = cam->ScreenPointToRay({pixel, 0});
            const std::string what = std::to_string(pixel.x) + ", " + std::to_string(pixel.y);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // Two distances on one ray must land on the same pixel, which checks its direction as
            // well as its origin.
            for (float along : {1.0f, 30.0f}) {
                const glm::vec3 screen = cam->WorldToScreenPoint(ray.GetPoint(along));
                EXPECT_NEAR(screen.x, pixel.x, 0.05f) << what;
                EXPECT_NEAR(screen.y, pixel.y, 0.05f) << what;
            }
            // Here 12 is the depth along forward, not the length along the ray. The two differ
            // away from the centre, and the round trip has to return the depth unchanged.
            const glm::vec3 deep = cam->ScreenToWorldPoint({pixel, 12});
            ExpectNear(cam->WorldToScreenPoint(deep), {pixel, 12}, what, 0.05f);
        }
    }
}

TEST_F(CameraTest, FrustumKeepsBoxesThatAreAtLeastPartlyInside) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->SetFieldOfView(90);  // at distance d the view reaches ±d up and down, ±d·16/9 sideways
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(100);
    struct Case {
        const char* what;
        glm::vec3 center, size;
        bool visible;
    };
    // At depth 10 the view reaches 17.78 sideways. The straddling box spans x 16 to 20 and crosses
    // that edge. The box past it starts at 21, while even its far face, at depth 11, only has a
    // reach of 19.56. The enclosing box has no corner inside the volume and must still count as
    // visible.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"near the right edge", {16, 0, 10}, {1, 1, 1}, true},
        {"straddling the right edge", {18, 0, 10}, {4, 1, 1}, true},
        {"past the right edge", {22, 0, 10}, {2, 2, 2}, false},
        {"above", {0, 13, 10}, {2, 2, 2}, false},
        {"below, reaching in", {0, -10.5f, 10}, {2, 2, 2}, true},
        {"behind", {0, 0, -5}, {2, 2, 2}, false},
        {"straddling the near plane", {0, 0, 1}, {1, 1, 1}, true},
        {"between camera and near plane", {0, 0, 0.4f}, {0.2f, 0.2f, 0.2f}, false},
        {"beyond the far plane", {0, 0, 102}, {2, 2, 2}, false},
        {"straddling the far plane", {0, 0, 100}, {2, 2, 2}, true},
        {"enclosing the camera", {0, 0, 0}, {500, 500, 500}, true},
    };
    const auto planes = cam->FrustumPlanes();
    for (const Plane& p : planes) EXPECT_NEAR(glm::length(p.normal), 1.0f, 1e-5f);
    // Distances are positive on the inner side. A point at depth 10 is 10 - 1 = 9 inside the near
    // plane and 100 - 10 = 90 inside the far one, so this also fixes which index holds which
    // plane.
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 10}), 9.0f, 1e-3f) << "the near plane, facing inward";
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 10}), 90.0f, 1e-3f) << "the far plane, facing inward";
    for (const Case& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds::FromCenterSize(c.center, c.size)),
                  c.visible)
            << c.what;

    // After half a turn forward is -z. The planes are fetched again for each check below, because
    // the array taken earlier describes the old pose.
    cam->GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(
        GeometryUtility::TestPlanesAABB(cam->FrustumPlanes(), Bounds::FromCenterSize({0, 0, -10}, {1, 1, 1})))
        << "the volume turns with the camera";
    EXPECT_FALSE(
        GeometryUtility::TestPlanesAABB(cam->FrustumPlanes(), Bounds::FromCenterSize({0, 0, 10}, {1, 1, 1})));
}

TEST_F(CameraTest, MainIsTheFirstActiveMainCameraElseTheFirstActiveCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::Main(), first);
    Camera* tagged = MakeCamera({0, 0, 0}, {0, 0, 0}, "MainCamera");
    Camera* taggedToo = MakeCamera({0, 0, 0}, {0, 0, 0}, "MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    // Switching off the component and deactivating its object must both take a camera out of the
    // choice. With both tagged cameras out, the untagged one made first is next in line.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), taggedToo);
    taggedToo->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    Destroy(&first->GetGameObject());
    // The step lets the destruction take effect before the check. By then one tagged camera is
    // disabled and the other inactive, so nothing is left to choose.
    world.Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    // Enabling has to count at once, without a step in between.
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), tagged);
}

}  // namespace
