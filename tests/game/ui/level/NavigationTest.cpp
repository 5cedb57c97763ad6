#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "game/humanoids/Body.h"
#include "game/level/GenerateEnvironment.h"
#include "game/level/LevelPrefab.h"
#include "game/ui/NavigationArrow.h"
#include "game/ui/ScreenFlowScene.h"
#include "game/ui/level/Navigation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

using screen_flow_test::Component;
using screen_flow_test::json;
using screen_flow_test::Object;
using screen_flow_test::Ref;
using testing_support::Named;
using testing_support::On;

/// The camera looks north and down at 50° from the south; its centre ray meets the floor here.
const glm::vec3 kCentre(0.0f, 0.0f, 1.43f);

/// An enemy with a body, health and a box to be seen by; `at` is where it stands.
json Enemy(const std::string& id, glm::vec3 at) {
    json enemy = screen_flow_test::Humanoid(id, false, 1.0f, {at.x, at.y, at.z});
    enemy["components"][0]["fields"]["_renderer"] = json::array({Ref(id)});
    enemy["components"].push_back(Component("MeshRenderer", {{"_mesh", "Box"}, {"_size", {1, 2, 1}}}));
    return enemy;
}

/// A level on a wide floor, the main scene's camera over it and the pointer in a frame inset from
/// the screen's edges, with the game's own arrow.
std::string Scene(const std::vector<glm::vec3>& enemies, float cameraHeight) {
    json objects = json::array();
    objects.push_back(Object("generator", {Component("GenerateEnvironment", json::object(), false)}));
    objects.push_back(Object("levels", {Component("LevelContainer", {{"_generator", Ref("generator")}})}));
    json npc = json::array();
    json level = Object("level", {Component("LevelPrefab", {{"_container", Ref("level")}})});
    for (size_t i = 0; i < enemies.size(); ++i) {
        const std::string id = "enemy" + std::to_string(i);
        npc.push_back(Ref(id));
        level["children"].push_back(Enemy(id, enemies[i]));
    }
    level["components"].push_back(Component("NPCContainer", {{"_npc", npc}}));
    level["children"].push_back(
        Object("floor", {Component("BoxCollider", {{"_size", {400, 1, 400}}})}, json::array(), {0, -0.5, 0}));
    objects.push_back(level);
    json camera = Object("camera", {Component("Camera", {{"_fieldOfView", 60}})}, json::array(),
                         {0, cameraHeight, -12 * cameraHeight / 16});
    camera["tag"] = "MainCamera";
    camera["rotation"] = {50, 0, 0};
    objects.push_back(camera);
    json frame =
        Object("frame",
               {Component("RectTransform",
                          {{"_anchorMin", {0, 0}}, {"_anchorMax", {1, 1}}, {"_sizeDelta", {-80, -300}}}),
                Component("Navigation", {{"_container", Ref("levels")},
                                         {"_frame", Ref("frame")},
                                         {"_arrowPrefab", {{"prefab", "UI/NavigationArrow"}}}})},
               json::array(), {0, -110, 0});
    objects.push_back(
        Object("canvas",
               {Component("Canvas", {{"_referenceResolution", {1080, 1920}}, {"_matchWidthOrHeight", 0.5}})},
               json::array({frame})));
    return json{{"objects", objects}}.dump();
}

/// The point at fraction `t` of the track inset by `inset` inside a frame of `size`: from the middle
/// of the left edge clockwise round and back, the fraction measured along its length.
glm::vec2 TrackPoint(float t, glm::vec2 size, float inset) {
    const float w = size.x * 0.5f - inset * 0.5f, v = size.y * 0.5f - inset * 0.5f;
    const glm::vec2 corners[] = {{-w, 0}, {-w, v}, {w, v}, {w, -v}, {-w, -v}, {-w, 0}};
    float along = t * (4.0f * w + 4.0f * v);
    for (int i = 0; i < 5; ++i) {
        const float length = glm::distance(corners[i], corners[i + 1]);
        if (along <= length) return corners[i] + (corners[i + 1] - corners[i]) * (along / length);
        along -= length;
    }
    return corners[5];
}

struct Shape {
    const char* name;
    int width, height;
};

struct NavigationTest : ::testing::TestWithParam<Shape> {
    screen_flow_test::SceneAssets assets;
    engine::World world;
    int sounds = 0;

    void SetUp() override { engine::Screen::SetResolution(GetParam().width, GetParam().height); }
    void TearDown() override { engine::Screen::SetResolution(1280, 720); }

    /// The camera at its usual height of 16, or higher with the same pitch.
    void Load(const std::vector<glm::vec3>& enemies, float cameraHeight = 16.0f) {
        assets.Write("scenes/Pointer.json", Scene(enemies, cameraHeight));
        std::string error;
        ASSERT_TRUE(Now().LoadSceneNow("Pointer", false, &error)) << error;
        ASSERT_NE(Arrow(), nullptr);
        Arrow()->OutputtingSound.Subscribe([this] { ++sounds; });
        Now().Step();
        On<GenerateEnvironment>("generator")->GenerateLevel.Raise(On<LevelPrefab>("level"));
    }

    /// The world the test runs in: the fixture's, or one a table case made for itself.
    static engine::World& Now() { return engine::World::Current(); }
    static NavigationArrow* Arrow() { return On<Navigation>("frame")->Arrow(); }
    static bool Shown() { return Arrow()->GetGameObject().ActiveSelf(); }
    static float Alpha() { return Arrow()->GetComponent<engine::CanvasGroup>()->Alpha(); }
    static glm::vec2 Position() { return glm::vec2(Arrow()->GetTransform().LocalPosition()); }
    static glm::vec2 FrameSize() {
        const engine::Rect rect = On<engine::RectTransform>("frame")->LocalRect();
        return {rect.width, rect.height};
    }
    static float IconHeight() {
        return Named(Arrow()->GetGameObject(), "Icon")
            ->GetComponent<engine::RectTransform>()
            ->LocalRect()
            .height;
    }
    /// Where the icon's tip points on screen, from the arrow's centre.
    static glm::vec2 Pointing() {
        const auto corners =
            Named(Arrow()->GetGameObject(), "Icon")->GetComponent<engine::RectTransform>()->ScreenCorners();
        // Corners run bottom-left, top-left, top-right, bottom-right in the icon's own frame, whose
        // +x the chevron points along.
        return glm::normalize((corners[2] + corners[3]) - (corners[0] + corners[1]));
    }
};

TEST_P(NavigationTest, TheArrowSlidesToTheEdgeFacingTheNearestEnemyOutOfView) {
    struct Case {
        const char* where;
        glm::vec3 enemy;
        float t;  // the spot along the track
    };
    const float diagonal = 135.0f / 360.0f;  // up and to the right, 45° on screen
    for (const Case c :
         {Case{"east", {80, 0, kCentre.z - 0.01f}, 0.5f}, Case{"west", {-80, 0, kCentre.z + 0.01f}, 0.0f},
          Case{"north", {0.01f, 0, 120}, 0.25f}, Case{"south", {0.01f, 0, -60}, 0.75f},
          Case{"north-east", {60, 0, kCentre.z + 60}, diagonal},
          Case{"south-west", {-50, 0, kCentre.z - 50}, 315.0f / 360.0f}}) {
        SCOPED_TRACE(c.where);
        engine::World own;
        sounds = 0;
        Load({c.enemy});
        own.Step(2);  // the level is taken up, then the arrow opens
        EXPECT_TRUE(Shown()) << "no living enemy is in view";
        own.Step(150);
        const glm::vec2 goal = TrackPoint(c.t, FrameSize(), IconHeight());
        EXPECT_NEAR(Position().x, goal.x, 1.0f);
        EXPECT_NEAR(Position().y, goal.y, 1.0f);
        EXPECT_EQ(Alpha(), 1.0f);
        EXPECT_EQ(sounds, 1) << "once, as it has faded in";
        const glm::vec2 toEnemy = glm::normalize(glm::vec2(c.enemy.x - kCentre.x, c.enemy.z - kCentre.z));
        EXPECT_GT(glm::dot(Pointing(), toEnemy), 0.999f) << "the chevron points at the enemy";
        // The arrow sits inside the screen.
        for (const glm::vec2 corner : Arrow()->GetComponent<engine::RectTransform>()->ScreenCorners()) {
            EXPECT_GE(corner.x, 0.0f);
            EXPECT_GE(corner.y, 0.0f);
            EXPECT_LE(corner.x, static_cast<float>(GetParam().width));
            EXPECT_LE(corner.y, static_cast<float>(GetParam().height));
        }
    }
}

TEST_P(NavigationTest, ALivingEnemyInViewHidesTheArrowAndTheNearestHiddenOneIsPointedAt) {
    // In view and nearest; then two hidden, the western one nearer.
    Load({{1, 0, 3}, {70, 0, kCentre.z}, {-40, 0, kCentre.z}});
    world.Step(60);
    EXPECT_FALSE(Shown()) << "an enemy is in view";
    EXPECT_EQ(sounds, 0);

    On<Body>("enemy0")->ApplyDamage(1.0f);  // the one in view dies: it no longer counts
    world.Step(150);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(Position().x, TrackPoint(0.0f, FrameSize(), IconHeight()).x, 1.0f) << "the nearer, west";
    EXPECT_EQ(sounds, 1);

    On<Body>("enemy2")->ApplyDamage(1.0f);
    world.Step(150);
    EXPECT_NEAR(Position().x, TrackPoint(0.5f, FrameSize(), IconHeight()).x, 1.0f) << "then the east one";

    // The last enemy walks into view: the arrow fades out and waits at the frame's centre.
    Named("enemy1")->GetTransform().SetPosition({-1, 0, 2});
    world.Step(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Position(), glm::vec2(0.0f));
    Named("enemy1")->GetTransform().SetPosition({0, 0, 90});
    world.Step(30);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(sounds, 2) << "again at each fade-in";
}

TEST_P(NavigationTest, WithEveryEnemyDeadTheArrowRestsUnturnedAtTheRightEdge) {
    Load({{0, 0, 2}, {70, 0, 0}});
    for (const char* enemy : {"enemy0", "enemy1"}) On<Body>(enemy)->ApplyDamage(1.0f);
    world.Step(200);
    EXPECT_TRUE(Shown());
    const glm::vec2 right = TrackPoint(0.5f, FrameSize(), IconHeight());
    EXPECT_NEAR(Position().x, right.x, 1.0f);
    EXPECT_NEAR(Position().y, right.y, 1.0f);
    EXPECT_EQ(Arrow()->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_P(NavigationTest, WhenTheCentreRayMeetsNoFloorWithinFiftyUnitsTheArrowRestsAtTheRightEdge) {
    Load({{-300, 0, 0}}, 60.0f);  // the centre of the view is 78 units away
    world.Step(200);
    ASSERT_TRUE(Shown());
    const glm::vec2 right = TrackPoint(0.5f, FrameSize(), IconHeight());
    EXPECT_NEAR(Position().x, right.x, 1.0f) << "not the left edge, where the enemy is";
    EXPECT_NEAR(Position().y, right.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NavigationTest,
                         ::testing::Values(Shape{"landscape", 1280, 720}, Shape{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
