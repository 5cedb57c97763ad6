/*
 * Checks how anchors, pivot, size and position become rectangles in canvas units and in screen
 * pixels. A canvas derives one scale factor from the screen size and its reference; elements are
 * laid out in their parent's rectangle in units, and that factor turns the result into pixels.
 * Later tests add nesting and rotation, which also changes the area a screen point can hit. Each
 * scene is built in its own World with a set screen size.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "UiTestScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct ScaleCase {
    const char* name;
    int screenWidth, screenHeight;
    glm::vec2 reference;
    float match;
    float scale;
};

// On the 1920 x 1080 screen the width and height ratios to the reference are 1.778 and 0.5625;
// halfway gives sqrt(1.778 x 0.5625) = 1, where a plain average would give 1.17.
TEST(CanvasTest, ScaleFactorMatchesWidthOrHeightGeometrically) {
    const ScaleCase cases[] = {
        {"portrait at its reference", 1080, 1920, {1080, 1920}, 0.0f, 1.0f},
        {"half-size portrait", 540, 960, {1080, 1920}, 0.5f, 0.5f},
        {"landscape matching width", 1920, 1080, {1080, 1920}, 0.0f, 1920.0f / 1080.0f},
        {"landscape matching height", 1920, 1080, {1080, 1920}, 1.0f, 1080.0f / 1920.0f},
        {"landscape halfway: the geometric mean", 1920, 1080, {1080, 1920}, 0.5f, 1.0f},
        {"16:9 reference on a 720p screen", 1280, 720, {1920, 1080}, 0.0f, 1280.0f / 1920.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        uitest::ScreenSize screen(c.screenWidth, c.screenHeight);
        auto* canvas = uitest::MakeCanvas("Canvas", c.reference, c.match)->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        // Dividing by the scale gives the canvas in units: 1920 / 1.778 = 1080 wide and 1080 /
        // 1.778 = 607.5 high when width is matched.
        ExpectRect(canvas->CanvasRect(), {0, 0, c.screenWidth / c.scale, c.screenHeight / c.scale});
    }
}

struct LayoutCase {
    const char* name;
    int screenWidth, screenHeight;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect screen;  // expected, pixels
};

TEST(RectTransformTest, PlacesByAnchorsPivotAndSizeOnPortraitAndLandscapeScreens) {
    // Canvas reference 1080 x 1920, matching width.
    const float wide = 1920.0f / 1080.0f;  // scale on a 1920 x 1080 screen; canvas is 1080 x 607.5 units
    // Size is the anchors' span of the parent plus sizeDelta; the pivot point sits at the anchors
    // plus position, and the rectangle extends around it. Top right in portrait: x = 1080 - 10 -
    // 200 = 870, y = 1920 - 20 - 100 = 1800. Stretched: 1080 - 40 = 1040 wide, which leaves 20
    // units free on both sides.
    const LayoutCase cases[] = {
        {"top-right corner, portrait 1:1",
         1080,
         1920,
         {1, 1},
         {1, 1},
         {1, 1},
         {200, 100},
         {-10, -20},
         {870, 1800, 200, 100}},
        {"top-right corner, half-size portrait",
         540,
         960,
         {1, 1},
         {1, 1},
         {1, 1},
         {200, 100},
         {-10, -20},
         {435, 900, 100, 50}},
        {"top-right corner, landscape",
         1920,
         1080,
         {1, 1},
         {1, 1},
         {1, 1},
         {200, 100},
         {-10, -20},
         {870 * wide, 487.5f * wide, 200 * wide, 100 * wide}},
        {"centred, pivot in the middle",
         1080,
         1920,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {300, 100},
         {0, 0},
         {390, 910, 300, 100}},
        {"centred, pivot bottom-left, moved",
         1080,
         1920,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {300, 100},
         {10, 20},
         {550, 980, 300, 100}},
        {"stretched with a 20-unit inset",
         1080,
         1920,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -40},
         {0, 0},
         {20, 20, 1040, 1880}},
        {"bottom band stretched across, landscape",
         1920,
         1080,
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 150},
         {0, 30},
         {0, 30 * wide, 1920, 150 * wide}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        uitest::ScreenSize screen(c.screenWidth, c.screenHeight);
        GameObject* canvas = uitest::MakeCanvas("Canvas");
        GameObject* element = GameObject::Create("Element", &canvas->GetTransform());
        auto* rect = element->AddComponent<RectTransform>();
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        element->GetTransform().SetLocalPosition({c.position, 0.0f});  // the anchored position
        ExpectRect(rect->ScreenRect(), c.screen);
        // Read back in units, untouched by the scale, even where the screen rectangle is halved or
        // enlarged.
        EXPECT_EQ(rect->AnchoredPosition(), c.position);
    }
}

TEST(RectTransformTest, ChildrenAreLaidOutInTheirParentsRectangle) {
    World world;
    uitest::ScreenSize screen(540, 960);  // scale 0.5
    GameObject* canvas = uitest::MakeCanvas("Canvas");
    GameObject* panel = uitest::MakeBox(*canvas, "Panel", {100, 200, 400, 600});
    GameObject* child = GameObject::Create("Child", &panel->GetTransform());
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});  // bottom middle of the panel
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({0, 10});
    // Panel in canvas units: x 100..500, y 200..800; child centred at x 300, from y 210 to 260.
    ExpectRect(rect->ScreenRect(), {125, 105, 50, 25});
    // The local rectangle has its origin at the pivot and stays in units: half of the 100 lies to
    // either side, and the bottom edge is at 0.
    ExpectRect(rect->LocalRect(), {-50, 0, 100, 50});

    // Without a RectTransform an object stretches over its parent.
    GameObject* plain = GameObject::Create("Plain", &panel->GetTransform());
    // Inner fills the panel's 400 x 600 exactly, so it comes out as the panel itself at half
    // scale: corner 100, 200 becomes 50, 100.
    ExpectRect(
        uitest::MakeBox(*plain, "Inner", {0, 0, 400, 600})->GetComponent<RectTransform>()->ScreenRect(),
        {50, 100, 200, 300});
}

TEST(RectTransformTest, TurningAboutThePivotTurnsTheHitArea) {
    World world;
    uitest::ScreenSize screen(1080, 1920);
    GameObject* canvas = uitest::MakeCanvas("Canvas");
    GameObject* bar = GameObject::Create("Bar", &canvas->GetTransform());
    auto* rect = bar->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 40});  // centred on the canvas: (540, 960)
    // Unturned, the bar spans x 440 to 640 and y 940 to 980. Both probes are 80 from the centre,
    // one along the bar and one across it, so a quarter turn swaps their answers.
    EXPECT_TRUE(rect->ContainsScreenPoint({620, 960}));
    EXPECT_FALSE(rect->ContainsScreenPoint({540, 1040}));

    bar->GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(rect->ContainsScreenPoint({620, 960}));
    EXPECT_TRUE(rect->ContainsScreenPoint({540, 1040}));
    ExpectRect(rect->ScreenRect(), {520, 860, 40, 200});

    // Seen edge-on (turned a quarter about y) it has no area left to hit.
    bar->GetTransform().SetLocalEulerAngles({0, 90, 0});
    // The probe is the pivot itself, which a turn doesn't move, so a miss here comes from the lost
    // area alone.
    EXPECT_FALSE(rect->ContainsScreenPoint({540, 960}));
}

}  // namespace
}  // namespace engine
