/*
 * Checks how an image's rectangle is cut down to its fill amount, first on the triangle builder
 * alone and then through a component in a scene. Expected results are plain rectangles, so it
 * doesn't matter how the fill is split into triangles: total area, vertex positions and a few
 * probe points decide. The scene test adds the scaling from canvas units to screen pixels and the
 * clamping of the amount.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/UIMesh.h"

namespace engine {
namespace {

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b with y
// up, zero when the three are in line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Each triangle's area is taken without its sign, so winding doesn't matter, but overlapping
// triangles count twice.
float Area(const std::vector<UIVertex>& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        area += std::abs(Cross(triangles[i].position, triangles[i + 1].position, triangles[i + 2].position)) *
                0.5f;
    return area;
}

// A point is inside when it lies on the same side of all three edges; accepting both signs allows
// either winding, and zero counts a point on an edge as covered.
bool Covers(const std::vector<UIVertex>& triangles, glm::vec2 p) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float d1 = Cross(triangles[i].position, triangles[i + 1].position, p);
        const float d2 = Cross(triangles[i + 1].position, triangles[i + 2].position, p);
        const float d3 = Cross(triangles[i + 2].position, triangles[i].position, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    FillMethod method;
    // In the radial cases 0 starts at the bottom, 2 at the top and 3 at the left; in the straight
    // ones 0 is left or bottom and 1 the opposite side.
    int origin;
    bool clockwise;
    float amount;
    Rect covered;  // the part of the rectangle that must be drawn, and nothing else
};

TEST(ImageTest, FillCutsTheRightPartOutOfTheRectangle) {
    const Rect rect{100, 50, 200, 100};  // off the origin and not square, to catch both
    const FillCase cases[] = {
        {"no fill ignores the amount", FillMethod::None, 0, true, 0.3f, rect},
        {"horizontal half from the left", FillMethod::Horizontal, 0, true, 0.5f, {100, 50, 100, 100}},
        {"horizontal half from the right", FillMethod::Horizontal, 1, true, 0.5f, {200, 50, 100, 100}},
        {"vertical half from the bottom", FillMethod::Vertical, 0, true, 0.5f, {100, 50, 200, 50}},
        {"vertical quarter from the top", FillMethod::Vertical, 1, true, 0.25f, {100, 125, 200, 25}},
        {"radial quarter from the bottom, clockwise",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         {100, 50, 100, 50}},
        {"radial quarter from the bottom, anticlockwise",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         {200, 50, 100, 50}},
        {"radial half from the top, clockwise", FillMethod::Radial360, 2, true, 0.5f, {200, 50, 100, 100}},
        {"radial full", FillMethod::Radial360, 1, true, 1.0f, rect},
        {"empty", FillMethod::Horizontal, 0, true, 0.0f, {}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UIVertex> triangles;
        Image::FillTriangles(rect, c.method, c.origin, c.clockwise, c.amount, triangles);
        // Area and Covers skip an incomplete last triangle, so one has to be ruled out first.
        ASSERT_EQ(triangles.size() % 3, 0u);
        EXPECT_NEAR(Area(triangles), c.covered.width * c.covered.height, 0.5f);
        for (const UIVertex& v : triangles) {
            EXPECT_TRUE(c.covered.Contains(v.position));
            // The sprite is cut, not squeezed: uvs follow the position across the whole rectangle.
            EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f);
            EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-5f);
        }
        // The empty case has no centre to cover; its area check already asks for nothing drawn.
        if (c.covered.width > 0) {
            EXPECT_TRUE(Covers(triangles, c.covered.Center()));
        }
    }
}

TEST(ImageTest, RadialThreeQuartersFromTheLeftLeavesTheTopLeftQuarterEmpty) {
    std::vector<UIVertex> triangles;
    Image::FillTriangles({0, 0, 200, 100}, FillMethod::Radial360, 3, true, 0.75f, triangles);
    EXPECT_NEAR(Area(triangles), 0.75f * 200 * 100, 0.5f);
    // Clockwise from 9 o'clock the last quarter is the one between 6 and 9 o'clock.
    EXPECT_TRUE(Covers(triangles, {50, 75}));   // top left
    EXPECT_TRUE(Covers(triangles, {150, 75}));  // top right
    EXPECT_TRUE(Covers(triangles, {150, 25}));  // bottom right
    EXPECT_FALSE(Covers(triangles, {50, 25}));  // bottom left
}

TEST(ImageTest, MeshIsInScreenPixelsAndTheAmountIsClamped) {
    World world;
    uitest::ScreenSize screen(540, 960);  // half the canvas's reference
    GameObject* canvas = uitest::MakeCanvas("Canvas");
    auto* image = uitest::MakeBox(*canvas, "Gauge", {200, 400, 400, 100})->GetComponent<Image>();
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(0.5f);

    UIMesh mesh;
    image->CurrentMesh(mesh);
    EXPECT_EQ(mesh.atlas, nullptr);
    EXPECT_NEAR(Area(mesh.vertices), 100.0f * 50.0f, 0.5f);  // the left half of 200 x 50 pixels
    // The box lands at x 100 to 300, y 200 to 250 in pixels and the fill ends at x 200, so one
    // point lies on each side of the cut.
    EXPECT_TRUE(Covers(mesh.vertices, {125, 225}));
    EXPECT_FALSE(Covers(mesh.vertices, {275, 225}));
}

}  // namespace
}  // namespace engine
