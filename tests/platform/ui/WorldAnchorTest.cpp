/*
 * Checks that a mark on a canvas follows a point in the 3D world. The test moves the target and
 * the camera, steps the world, and compares the mark's pivot on screen with the camera's own
 * projection of the point. It then takes the point behind the camera, where the mark and its child
 * must vanish without moving, and brings it back. The whole sequence runs once for a landscape and
 * once for a portrait screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "UiTestScene.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/WorldAnchor.h"

namespace {

using engine::GameObject;

struct ScreenCase {
    const char* name;
    int width, height;
};

class WorldAnchorTest : public ::testing::TestWithParam<ScreenCase> {};

/// Whether the canvas draws `mark` (and so lets it catch a touch) this frame.
bool Shown(const GameObject& mark) {
    // Elements are matched by object address, so a mark that stays in the scene but is left out of
    // the collected list counts as not shown.
    std::vector<engine::UIElement> elements;
    engine::World::Current().GetSystem<engine::CanvasRegistry>().Collect(elements);
    return std::any_of(elements.begin(), elements.end(),
                       [&](const engine::UIElement& e) { return e.object == &mark; });
}

/// The point of `mark` that the anchor places: its pivot, the middle of its bottom edge.
glm::vec2 PivotOnScreen(const GameObject& mark) {
    // Holds only for a pivot of (0.5, 0), which the test sets on its mark; another pivot needs
    // another formula here.
    const engine::Rect rect = mark.GetComponent<engine::RectTransform>()->ScreenRect();
    return {rect.Min().x + rect.Size().x * 0.5f, rect.Min().y};
}

TEST_P(WorldAnchorTest, AMarkStaysOverItsWorldPointOnAnyScreenAsThePointAndTheCameraMove) {
    const ScreenCase& screen = GetParam();
    // Declared before the world, so the world is built at this size and is gone before the old
    // size returns.
    uitest::ScreenSize size(screen.width, screen.height);
    engine::World world;
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform().SetPosition({0, 9, -6});
    // The view is turned only once, here; later moves set the position alone, so the camera keeps
    // this downward tilt.
    eye->GetTransform().LookAt({0, 0, 0});
    const engine::Camera* camera = eye->AddComponent<engine::Camera>();
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->GetTransform().SetPosition({1.5f, 0, 2});
    // A child of the enemy, so moving the enemy carries it along. With the enemy at (1.5, 0, 2),
    // the head's 1.7 and the anchor's 0.45 put the followed point at (1.5, 2.15, 2).
    GameObject* head = GameObject::Create("Head", &enemy->GetTransform());
    head->GetTransform().SetLocalPosition({0, 1.7f, 0});

    // Under a panel that is offset and scaled, so the parent's units are not the screen's.
    GameObject* canvas = uitest::MakeCanvas("Canvas", {1080, 1920}, 0.5f);
    GameObject* panel = uitest::MakeBox(*canvas, "Panel", {100, 50, 400, 300}, false);
    panel->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    GameObject* mark = uitest::MakeBox(*panel, "Mark", {0, 0, 70, 70});
    // Replaces the bottom-left pivot MakeBox gave, so the bottom edge's middle lands on the point.
    mark->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    auto* anchor = mark->AddComponent<engine::WorldAnchor>();
    anchor->SetTarget(&head->GetTransform());
    anchor->SetOffset({0, 0.45f, 0});

    const struct {
        const char* what;
        glm::vec3 enemyAt;
        glm::vec3 cameraAt;
    } moves[] = {
        {"where it stands", {1.5f, 0, 2}, {0, 9, -6}},
        {"walked to the left", {-3, 0, 1}, {0, 9, -6}},
        {"and the camera followed", {-3, 0, 1}, {-2, 9, -7}},
    };
    for (const auto& m : moves) {
        enemy->GetTransform().SetPosition(m.enemyAt);
        eye->GetTransform().SetPosition(m.cameraAt);
        // Both transforms must be moved before the step, since the mark is read straight after it
        // and has to match the new positions.
        world.Step();
        const glm::vec3 expected =
            camera->WorldToScreenPoint(head->GetTransform().Position() + glm::vec3(0, 0.45f, 0));
        const glm::vec2 at = PivotOnScreen(*mark);
        EXPECT_NEAR(at.x, expected.x, 0.5f) << screen.name << ", " << m.what;
        EXPECT_NEAR(at.y, expected.y, 0.5f) << screen.name << ", " << m.what;
        EXPECT_GT(at.x, 0.0f) << m.what;
        EXPECT_LT(at.x, static_cast<float>(screen.width)) << m.what;
        EXPECT_GT(at.y, static_cast<float>(screen.height) * 0.5f) << "a head above the ground at the centre";
    }

    // Behind the camera there is nothing to point at: the mark hides where it was last shown, with
    // what it holds, and comes back over the point once the point is in front again.
    GameObject* sign = uitest::MakeBox(*mark, "Sign", {0, 0, 20, 40});
    ASSERT_TRUE(Shown(*mark));
    ASSERT_TRUE(Shown(*sign));
    // Taken after the last move, with the enemy at (-3, 0, 1).
    const glm::vec2 last = PivotOnScreen(*mark);
    const struct {
        const char* where;
        // The camera is still at (-2, 9, -7). The second case puts the point at (-2, 9.65, -7.2),
        // which is 0.65 above and 0.2 behind it, so with the downward tilt it lies about 0.65
        // behind the lens.
        glm::vec3 enemyAt;
    } behind[] = {{"far behind", {0, 0, -20}}, {"just behind the lens", {-2, 7.5f, -7.2f}}};
    for (const auto& b : behind) {
        enemy->GetTransform().SetPosition(b.enemyAt);
        world.Step();
        EXPECT_FALSE(anchor->Follow(camera)) << b.where;
        EXPECT_TRUE(anchor->Hidden()) << b.where;
        EXPECT_FALSE(Shown(*mark)) << screen.name << ", " << b.where;
        EXPECT_FALSE(Shown(*sign)) << screen.name << ", " << b.where;
        // Far tighter than the half pixel allowed for projection, because a hidden mark must keep
        // its place.
        EXPECT_NEAR(PivotOnScreen(*mark).x, last.x, 1e-3f);
        EXPECT_NEAR(PivotOnScreen(*mark).y, last.y, 1e-3f);
    }
    // The same spot as in the last move, with the camera unmoved, so `last` is also the place
    // expected now.
    enemy->GetTransform().SetPosition({-3, 0, 1});
    world.Step();
    EXPECT_FALSE(anchor->Hidden());
    EXPECT_TRUE(Shown(*mark));
    EXPECT_TRUE(Shown(*sign));
    EXPECT_NEAR(PivotOnScreen(*mark).x, last.x, 0.5f) << "back over the point where it was";
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldAnchorTest,
                         ::testing::Values(ScreenCase{"landscape 16:9", 1280, 720},
                                           ScreenCase{"portrait 9:16", 720, 1280}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so the
                             // spaced case names cannot serve. Names must also be unique: a second
                             // landscape size would need its own.
                             return std::string(info.param.width > info.param.height ? "landscape"
                                                                                     : "portrait");
                         });

}  // namespace
