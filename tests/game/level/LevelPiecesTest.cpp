/*
 * Puts single level pieces into a physics world, steps it and checks how they move, turn or
 * disappear. The tests share PiecesFixture, which builds objects in code or writes a piece as
 * scene text and loads it beside them, so its components get their fields as they would from a
 * level file. Objects built in code are put together inactive and switched on last. Tests that
 * expect an object to vanish hold it through an engine::Ref, which turns false once the object is
 * destroyed. Times are counted in steps, 60 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/flows/shadow/ShadowScene.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/level/Box.h"
#include "game/level/DestroyArea.h"
#include "game/level/SmoothRotation.h"
#include "game/level/Space.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace {

using engine::GameObject;

// Looks the name up in the settings of the current world, so a World has to exist before this is
// called.
int Layer(const char* name) {
    return engine::World::Current().Settings().NameToLayer(name);
}

/// A world at the normal clock with the game's own materials at hand.
struct PiecesFixture : ::testing::Test {
    // Members are built in this order: the asset folder has to exist and be filled before the
    // world is made, and the world is destroyed before the folder.
    shadow_test::NormalFlows normal;
    testing_support::TestAssets files;
    // The comma expression runs CopyShipped for its effect and yields true, which lets the copying
    // take place between the construction of files and world.
    bool copied = (files.CopyShipped({"resources", "prefabs"}), true);
    engine::World world;

    /// An inactive object at `position`, on `layer`, with a unit box collider; activate it when set up.
    static GameObject* Block(const char* name, const glm::vec3& position, const char* layer = "Default") {
        GameObject* go = GameObject::Create(name);
        // Switched off before the first component goes on, so the object doesn't take part in the
        // simulation while the caller is still adding a body or changing the collider's size.
        go->SetActive(false);
        go->SetLayer(Layer(layer));
        go->GetTransform().SetPosition(position);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }

    /// The object described by `object` (scene text, with a "name"), loaded as a level file brings it,
    /// in a scene `scene` of its own beside what the test built.
    GameObject* Piece(const std::string& scene, const nlohmann::json& object) {
        // The inner braces wrap the object in an array, which gives the {"objects": [...]} layout
        // of a scene file.
        files.Write("scenes/" + scene + ".json", nlohmann::json{{"objects", {object}}}.dump());
        std::string error;
        EXPECT_TRUE(world.LoadSceneNow(scene, true, &error)) << error;
        // The piece is found by its name, so no other live object should have the same one when
        // this is called.
        return testing_support::Named(object["name"].get<std::string>());
    }

    /// A unit crate, a moving obstacle of the real world, falling from `position`.
    static engine::Rigidbody* Crate(const glm::vec3& position) {
        GameObject* go = Block("Box", position);
        auto* body = go->AddComponent<engine::Rigidbody>();
        go->AddComponent<Environment::Level::Obstacle::Box>();
        go->SetActive(true);
        return body;
    }
};

using SpaceTest = PiecesFixture;

TEST_F(SpaceTest, ACrateBouncesOffTheZoneOnceThenFallsThroughWhileAnEnemyKeepsStandingOnIt) {
    // A pit's cover, 6 x 1 x 6 with its top at y = 0.
    ASSERT_NE(
        Piece("Pit",
              {{"id", "pit"},
               {"name", "Space"},
               {"layer", "Default"},
               {"position", {0.0f, -0.5f, 0.0f}},
               {"components",
                {{{"type", "BoxCollider"}, {"fields", {{"_size", {6.0f, 1.0f, 6.0f}}}}},
                 {{"type", "Environment::Level::Space"}, {"fields", {{"_collider", {{"ref", "pit"}}}}}}}}}),
        nullptr);
    // The crate covers x from -2 to -1 and the enemy 1 to 2. Both are over the 6 wide zone and too
    // far apart to touch, so neither disturbs the other. The crate's underside starts 2.5 above
    // the zone.
    engine::Rigidbody* crate = Crate({-1.5f, 3.0f, 0.0f});
    // An enemy's body: solid, but no moving obstacle.
    GameObject* enemy = Block("Enemy", {1.5f, 0.5f, 0.0f}, "NPC");
    // With its rotation frozen the body can't tip over, so its centre stays half a unit above the
    // zone for as long as the zone carries it.
    enemy->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
    enemy->SetActive(true);

    // Falling, then the one contact: the crate is stopped or thrown back there, above the zone.
    float lowest = 10.0f;
    bool met = false;
    for (int step = 0; step < 90 && !met; ++step) {
        const float before = crate->Velocity().y;
        world.Step();
        lowest = std::min(lowest, crate->GetTransform().Position().y);
        // Free fall only makes the velocity more negative, so losing over half of the downward
        // speed in one step means a contact: from -7, anything above -3.5 counts. The -2 limit
        // demands a real fall first.
        met = before < -2.0f && crate->Velocity().y > before * 0.5f;
    }
    ASSERT_TRUE(met) << "the crate never met the zone";
    // A crate lying on the zone has its centre at 0.5, so 0.3 allows an overlap of 0.2 in the step
    // of the contact.
    EXPECT_GT(lowest, 0.3f) << "the first contact holds the crate on top of the zone";

    // From then on it passes through and keeps falling; the enemy stays standing on the zone.
    world.Step(90);
    // The zone's underside is at -1, so a centre below -3 puts the whole crate clear of it, and
    // the speed checked next shows that nothing is holding it.
    EXPECT_LT(crate->GetTransform().Position().y, -3.0f);
    EXPECT_LT(crate->Velocity().y, -5.0f);
    EXPECT_NEAR(enemy->GetTransform().Position().y, 0.5f, 0.1f);
}

using DynamicObstacleTest = PiecesFixture;

TEST_F(DynamicObstacleTest, ASlidingCrateFreezesInThePreviewWhileItsCopySlidesOnAndIsClearedWithThePreview) {
    GameObject::Create("Environment")->AddComponent<PhysicalEnvironment>();
    ShadowContainer* container = GameObject::Create("Shadows")->AddComponent<ShadowContainer>();
    GameObject* floor = Block("Floor", {0.0f, -0.5f, 0.0f});
    // One unit thick and centred at -0.5, the floor has its top at y = 0. Its 40 units of length
    // leave the sliding copy far from an edge.
    floor->GetComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    floor->SetActive(true);
    std::string error;
    const GameObject* prefab = world.GetAssets().LoadPrefab("Obstacles/Box", error);
    ASSERT_NE(prefab, nullptr) << error;
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    GameObject* go = engine::Instantiate(*prefab, {0.0f, 0.5f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    go->SetName("Crate");
    auto* body = go->GetComponent<engine::Rigidbody>();
    auto* crate = go->GetComponent<Environment::Level::Obstacle::Box>();
    ASSERT_TRUE(body && crate);
    // Half a second to settle, so the slide starts from rest on the floor.
    world.Step(30);
    body->SetVelocity({2.0f, 0.0f, 0.0f});
    world.Step();

    // The copy has to be made within this call, since no frame is stepped before the container's
    // children are counted.
    shadow_test::ShadowFixture::SlowPrimary(0.0f);
    ASSERT_EQ(container->GetTransform().Children().size(), 1u);
    GameObject& copy = container->GetTransform().Children()[0]->GetGameObject();
    EXPECT_EQ(copy.Name(), "Crate(Shadow)");
    EXPECT_EQ(copy.Layer(), Layer("Shadow"));
    EXPECT_EQ(copy.GetComponent<Environment::Level::Obstacle::Box>()->PhysicalFlow(),
              PhysicalEnvironment::PhysicalFlow::Secondary);
    // The plain reference can't tell whether the copy still exists, so this handle is what gets
    // checked after frames have passed.
    const engine::Ref<GameObject> watched(&copy);
    const glm::vec3 frozenAt = crate->GetTransform().Position();
    world.Step(30);
    ASSERT_TRUE(watched);
    // At 2 units a second the copy would cover 1 unit in these 30 steps without friction. Asking
    // for 0.2 leaves room for friction to slow it.
    EXPECT_GT(copy.GetTransform().Position().x, frozenAt.x + 0.2f) << "the copy slides on";
    EXPECT_NEAR(crate->GetTransform().Position().x, frozenAt.x, 0.05f)
        << "neither moving nor pushed by its copy";

    shadow_test::ShadowFixture::SlowPrimary(1.0f);
    world.Step();
    // From here on the reference named copy points at a destroyed object and must not be used.
    EXPECT_FALSE(watched) << "cleared with the preview";
}

struct DestroyAreaTest : PiecesFixture {
    /// A 4 x 4 x 4 trigger below the start that removes what enters on `layers`, from scene `scene`.
    GameObject* Area(const std::string& scene, const std::vector<std::string>& layers) {
        // Centred at y = -4 and 4 high, the trigger reaches from -6 up to -2, so a crate starting
        // at y = 1 begins outside and has to fall in.
        return Piece(
            scene,
            {{"name", "Area"},
             {"position", {0.0f, -4.0f, 0.0f}},
             {"components",
              {{{"type", "BoxCollider"}, {"fields", {{"_size", {4.0f, 4.0f, 4.0f}}, {"_isTrigger", true}}}},
               {{"type", "Environment::Level::DestroyArea"}, {"fields", {{"_layers", layers}}}}}}});
    }
};

TEST_F(DestroyAreaTest, RemovesWhatEntersOnItsLayersWithAllItsChildrenAndLetsTheRestPass) {
    // A layer name that doesn't exist must match nothing and must not spoil the valid names beside
    // it: {"Lava", "Default"} still removes a Default crate, while {"Lava"} alone removes none.
    const struct {
        const char* what;
        std::vector<std::string> layers;
        const char* entering;
        bool removed;
    } cases[] = {
        {"on the listed layer", {"Default"}, "Default", true},
        {"on the second listed layer", {"Water", "NPC"}, "NPC", true},
        {"on a layer not listed", {"Default"}, "NPC", false},
        {"with no layer listed", {}, "Default", false},
        {"listed by a name no layer has", {"Lava", "Default"}, "Default", true},
        {"only a name no layer has", {"Lava"}, "Default", false},
    };
    // All cases run in one world, so each loads its area from a scene of its own: Area0, Area1 and
    // so on.
    int scene = 0;
    for (const auto& c : cases) {
        // The area: a 4 x 4 x 4 trigger below the start.
        GameObject* area = Area("Area" + std::to_string(scene++), c.layers);
        ASSERT_NE(area, nullptr);
        // A falling crate with a handle and a lid on it.
        GameObject* crate = Block("Crate", {0.0f, 1.0f, 0.0f}, c.entering);
        crate->AddComponent<engine::Rigidbody>();
        const engine::Ref<GameObject> handle(GameObject::Create("Handle", &crate->GetTransform()));
        // The lid hangs on the handle and not on the crate, so the removal has to reach
        // grandchildren too.
        const engine::Ref<GameObject> lid(GameObject::Create("Lid", &handle->GetTransform()));
        crate->SetActive(true);
        const engine::Ref<GameObject> watched(crate);

        world.Step(60);  // through the area and out below it

        EXPECT_EQ(!watched, c.removed) << c.what;
        EXPECT_EQ(!handle, c.removed) << c.what;
        EXPECT_EQ(!lid, c.removed) << c.what;
        // The raw crate pointer may be dangling by now, so the handle decides whether there is
        // anything left to destroy.
        if (watched) engine::Destroy(watched.Get());
        // The next case looks its area up by the same name and drops a crate through the same
        // place, so this one has to go first.
        engine::Destroy(area);
        world.Step();
    }
}

TEST_F(DestroyAreaTest, AnAreaSwitchedOffRemovesNothing) {
    GameObject* area = Area("Area", {"Default"});
    ASSERT_NE(area, nullptr);
    // Switched off before the crate exists, so nothing can have entered while the area was active.
    // The same setup with the area on removes the crate in the test above.
    area->GetComponent<Environment::Level::DestroyArea>()->SetEnabled(false);
    GameObject* crate = Block("Crate", {0.0f, 1.0f, 0.0f});
    crate->AddComponent<engine::Rigidbody>();
    crate->SetActive(true);
    const engine::Ref<GameObject> watched(crate);

    world.Step(60);

    EXPECT_TRUE(watched);
}

using SmoothRotationTest = PiecesFixture;

// The dot product of two unit quaternions is the cosine of half the angle between them: for a 60
// degree turn it is 0.866, whose arc cosine of 30 degrees is doubled. The absolute value is needed
// because q and -q are the same rotation, and the limit of 1 keeps rounding from making acos
// return NaN. Results lie between 0 and 180, so a 350 degree turn reads as 10.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(SmoothRotationTest, AtSpeedZeroAPropNeverTurnsAndOtherwiseTurnsAboutItsAxisAtItsPace) {
    // Turning at a steady 30 degrees a second gives 60 degrees in 2 s, the middle of the 40 to 80
    // allowed in the last case. The second case has all three angles set, so speed zero must hold
    // back every axis.
    const struct {
        float speed;
        glm::vec3 rotation;
        float turnedAtLeast, turnedAtMost;  // degrees after 2 s
    } cases[] = {
        {0.0f, {0, 30, 0}, 0.0f, 0.01f},
        {0.0f, {45, 90, 10}, 0.0f, 0.01f},
        {1.0f, {0, 30, 0}, 40.0f, 80.0f},
    };
    for (const auto& c : cases) {
        GameObject* prop = GameObject::Create("Windmill");
        // Starts turned by 20 degrees, so a component that overwrote the rotation instead of
        // adding to it would show up at speed zero as well.
        prop->GetTransform().SetEulerAngles({0, 20, 0});
        auto* rotation = prop->AddComponent<Environment::Level::SmoothRotation>();
        rotation->SetSpeed(c.speed);
        rotation->SetRotation(c.rotation);
        const glm::quat start = prop->GetTransform().Rotation();

        world.Step(120);

        const glm::quat end = prop->GetTransform().Rotation();
        const float turned = AngleBetween(start, end);
        EXPECT_GE(turned, c.turnedAtLeast) << "speed " << c.speed;
        EXPECT_LE(turned, c.turnedAtMost) << "speed " << c.speed;
        if (c.speed > 0.0f) {
            // About the y axis only: it stays upright.
            const glm::vec3 up = end * glm::vec3(0, 1, 0);
            // up.y is the cosine of the tilt, so the tolerance of 1e-3 allows a lean of about 2.6
            // degrees at most.
            EXPECT_NEAR(up.y, 1.0f, 1e-3f);
        }
        engine::Destroy(prop);
        world.Step();
    }
}

}  // namespace
