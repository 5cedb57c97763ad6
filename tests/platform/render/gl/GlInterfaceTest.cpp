/*
 * Draws interface elements through the real renderer and reads single pixels back to see where
 * images, rounded corners, text and sprites land and in which colour. The fixture adds a canvas
 * with one unit to a pixel, so the boxes given to the helpers can be compared directly with pixel
 * coordinates, y counting upwards. A test builds its elements, calls Frame once they are complete,
 * and probes points well inside or outside the expected shape. Tables call Restart for each row,
 * which replaces window, world and canvas together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/gl/GlFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

// A canvas whose reference resolution is the window's, so canvas units are pixels.
struct GlInterfaceTest : gltest::GlFixture {
    GameObject* canvas = nullptr;

    // Restart reaches this override as well, so `canvas` is replaced along with the world that
    // held the old one.
    void SetUp() override {
        GlFixture::SetUp();
        // After a failed base SetUp there may be no world to create the canvas in.
        if (HasFatalFailure()) return;
        canvas = uitest::MakeCanvas("Canvas", {Width, Height});
    }

    // The box is x, y, width and height from the lower left: {20, 30, 100, 60} covers x 20..120
    // and y 30..90.
    Image* MakeImage(Rect box, const glm::vec4& color) {
        Image* image = uitest::MakeBox(*canvas, "Image", box)->GetComponent<Image>();
        image->SetColor(color);
        return image;
    }
};

struct FillCase {
    const char* what;
    FillMethod method;
    int origin;
    glm::ivec2 filled;  // a pixel that must show the image
    glm::ivec2 empty;   // one that must not
};

TEST_F(GlInterfaceTest, HalfFilledImagesCoverHalfTheirRectangle) {
    // The image spans x 20..120 and y 30..90.
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, {45, 60}, {95, 60}},
        {"horizontal from the right", FillMethod::Horizontal, 1, {95, 60}, {45, 60}},
        {"vertical from the bottom", FillMethod::Vertical, 0, {70, 40}, {70, 80}},
        {"vertical from the top", FillMethod::Vertical, 1, {70, 80}, {70, 40}},
    };
    const glm::vec4 green(0.1f, 0.8f, 0.3f, 1), background(0, 0, 0, 1);
    // The halves meet at x 70 or y 60. The probes at x 45 and 95 are the middles of the left and
    // right halves; those at y 40 and 80 lie 20 pixels to either side of the other split.
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the image of the row before, which would otherwise still be drawn.
        if (!Restart()) return;
        Image* image = MakeImage({20, 30, 100, 60}, green);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(0.5f);
        const PixelBuffer pixels = Frame();
        EXPECT_COLOR_NEAR(pixels.ColorAt(c.filled.x, c.filled.y), green, 0.01f) << "filled half";
        EXPECT_COLOR_NEAR(pixels.ColorAt(c.empty.x, c.empty.y), background, 0.01f) << "empty half";
    }
}

TEST_F(GlInterfaceTest, TheTransformsScaleAndPositionMoveTheDrawnImage) {
    struct Case {
        const char* what;
        glm::vec3 position;  // of the pivot, the image's centre
        glm::vec3 scale;
        glm::ivec2 filled;  // a pixel that must show the image
        glm::ivec2 empty;   // one that must not
    };
    // At rest the 40 x 20 image spans x 60..100 and y 50..70.
    const Case cases[] = {
        {"at rest", {80, 60, 0}, {1, 1, 1}, {62, 52}, {57, 60}},
        {"grown twice about its centre", {80, 60, 0}, {2, 2, 1}, {43, 43}, {37, 60}},
        {"shrunk to half", {80, 60, 0}, {0.5f, 0.5f, 1}, {80, 60}, {65, 60}},
        {"moved right and up", {110, 80, 0}, {1, 1, 1}, {125, 85}, {80, 60}},
    };
    const glm::vec4 green(0.1f, 0.8f, 0.3f, 1), background(0, 0, 0, 1);
    // Grown twice, the image covers x 40..120 and y 40..80, so (43, 43) is just inside and x 37
    // just outside. Halved it covers x 70..90, which leaves x 65 empty. Moved, it covers x 90..130
    // and y 70..90, and its old centre (80, 60) must be empty again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        Image* image = MakeImage({0, 0, 40, 20}, green);
        // With the pivot in the middle, the local position places the image's centre and the scale
        // grows it evenly to all sides; the table's numbers rest on that.
        image->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
        Transform& transform = image->GetTransform();
        transform.SetLocalPosition(c.position);
        transform.SetLocalScale(c.scale);
        const PixelBuffer pixels = Frame();
        EXPECT_COLOR_NEAR(pixels.ColorAt(c.filled.x, c.filled.y), green, 0.01f) << "inside";
        EXPECT_COLOR_NEAR(pixels.ColorAt(c.empty.x, c.empty.y), background, 0.01f) << "outside";
    }
}

TEST_F(GlInterfaceTest, RoundedCornersCutTheCornersOfTheFullRectangle) {
    const glm::vec4 white(1, 1, 1, 1), background(0, 0, 0, 1);
    Image* image = MakeImage({20, 30, 100, 60}, white);
    // The lower left arc has its centre at (40, 50). Pixel (22, 32) is about 25 from it, more than
    // the radius of 20, and so is cut away. The straight part of the left edge runs from y 50 to
    // 70, that of the bottom edge from x 40 to 100.
    image->SetCornerRadius(20.0f);
    const PixelBuffer pixels = Frame();
    EXPECT_COLOR_NEAR(pixels.ColorAt(22, 32), background, 0.01f)
        << "in the rectangle's corner, outside the arc";
    EXPECT_COLOR_NEAR(pixels.ColorAt(22, 60), white, 0.01f) << "on the left edge, between the arcs";
    EXPECT_COLOR_NEAR(pixels.ColorAt(70, 31), white, 0.01f) << "on the bottom edge";
    EXPECT_COLOR_NEAR(pixels.ColorAt(70, 60), white, 0.01f) << "middle";
}

TEST_F(GlInterfaceTest, GroupAlphaFadesTheImageOverTheScene) {
    RenderSettings::SetFogColor({0, 0, 1, 1});  // the picture behind the interface is blue
    Image* image = MakeImage({0, 0, Width, Height}, {1, 0, 0, 1});
    // The group sits on the image's own object. A quarter of red over three quarters of blue gives
    // (0.25, 0, 0.75).
    image->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.25f);
    EXPECT_COLOR_NEAR(Frame().ColorAt(Width / 2, Height / 2), glm::vec4(0.25f, 0, 0.75f, 1), 0.01f);
}

TEST_F(GlInterfaceTest, TextIsDrawnInItsColourInsideItsRectangle) {
    GameObject* label = uitest::MakeBox(*canvas, "Label", {10, 40, 140, 50}, false);
    auto* text = label->AddComponent<Text>();
    text->SetText("Hello");
    text->SetFontSize(30.0f);
    text->SetColor({1, 0.2f, 0.1f, 1});
    ASSERT_NE(text->GetFont(), nullptr) << "the DejaVu Sans font is missing";

    const PixelBuffer pixels = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const glm::vec4 c = pixels.ColorAt(x, y);
            // The background is black and the text's strongest channel is red, so a red this low
            // counts as nothing drawn.
            if (c.r < 0.1f) continue;
            const bool inRect = x >= 10 && x < 150 && y >= 40 && y < 90;
            (inRect ? inside : outside)++;
            // Coverage fades the colour's edges into the black, but never changes its hue.
            if (c.r > 0.5f) {
                // Dividing by red undoes the coverage: a half covered pixel (0.5, 0.1, 0.05)
                // becomes (1, 0.2, 0.1). Dim pixels are passed over because the division would
                // enlarge their rounding error.
                EXPECT_COLOR_NEAR(c / c.r, glm::vec4(1, 0.2f, 0.1f, 1), 0.03f) << x << ", " << y;
            }
        }
    }
    // Without a minimum count, a blank picture would pass the colour and position checks.
    EXPECT_GT(inside, 100) << "pixels of the text's colour in the label";
    EXPECT_EQ(outside, 0) << "pixels drawn outside the label";
}

// The drawer keeps a label's glyphs in a texture and lets the atlas's own copy go; a renderer made
// afterwards (the window made again) gets the atlas painted again and shows the same text.
TEST_F(GlInterfaceTest, TheAtlasIsLetGoOnceInATextureAndANewRendererShowsTheSameText) {
    // Kept outside the loop so that the first round's picture survives the Restart.
    PixelBuffer first;
    for (int round = 0; round < 2; ++round) {
        // The fixture's own SetUp has already served the first round.
        if (round > 0) {
            ASSERT_TRUE(Restart());
            canvas = uitest::MakeCanvas("Canvas", {Width, Height});
        }
        GameObject* label = uitest::MakeBox(*canvas, "Label", {10, 40, 140, 50}, false);
        auto* text = label->AddComponent<Text>();
        text->SetText("Ёлка, wave!");
        text->SetFontSize(24.0f);
        ASSERT_NE(text->GetFont(), nullptr) << "the DejaVu Sans font is missing";
        const PixelBuffer pixels = Frame();
        // Asked after Frame, because drawing the text is what moves the atlas into a texture. The
        // size must match the label's font size to reach the same atlas.
        EXPECT_FALSE(text->GetFont()->Atlas(24.0f).PixelsHeld()) << "round " << round;
        if (round == 0) {
            first = pixels;
            continue;
        }
        // Two blank pictures would also be equal, so the second one must show a fair number of
        // bright pixels.
        int lit = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) lit += pixels.At(x, y).r > 128;
        EXPECT_GT(lit, 50) << "the text shows";
        EXPECT_TRUE(pixels.rgba == first.rgba) << "the same text, pixel for pixel";
    }
}

}  // namespace

namespace {

// Sprites come from the assets folder, so this one runs on a throw-away folder of its own.
struct GlSpriteTest : gltest::GlFixture {
    // The constructor runs before SetUp, so the settings file is in place when the world and
    // renderer are made. A scale of 1 draws the scene at the window's own size.
    GlSpriteTest() {
        assets.Write("resources/Settings/RenderPipeline.json",
                     R"({"type": "RenderPipelineAsset", "fields": {"_renderScale": 1}})");
    }
    testing_support::TestAssets assets;  // made before SetUp opens the world
};

TEST_F(GlSpriteTest, SpritesShowUprightTintedByTheImageColour) {
    // A sprite red in its top half and blue in its bottom half.
    PixelBuffer sprite{4, 4, {}};
    // Rows run from the bottom up, so y 2 and 3 are the red upper half.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            sprite.rgba.insert(sprite.rgba.end(), {static_cast<std::uint8_t>(y >= 2 ? 255 : 0), 0,
                                                   static_cast<std::uint8_t>(y >= 2 ? 0 : 255), 255});
    std::string error;
    // The folder has to exist before the PNG is written into it.
    std::filesystem::create_directories(assets.Dir() / "resources" / "Sprites");
    ASSERT_TRUE(sprite.WritePng((assets.Dir() / "resources" / "Sprites" / "Split.png").string(), error))
        << error;

    GameObject* canvas = uitest::MakeCanvas("Canvas", {Width, Height});
    auto* image = uitest::MakeBox(*canvas, "Image", {40, 20, 80, 80})->GetComponent<Image>();
    image->SetSprite("Sprites/Split");
    // The tint multiplies: red (1, 0, 0) is unchanged by (1, 1, 0.5), while blue falls to (0, 0,
    // 0.5). The box covers y 20..100 and the colours meet at y 60, so both probes stand 25 pixels
    // from the seam.
    image->SetColor({1, 1, 0.5f, 1});
    const PixelBuffer pixels = Frame();
    EXPECT_COLOR_NEAR(pixels.ColorAt(80, 85), glm::vec4(1, 0, 0, 1), 0.01f) << "top";
    EXPECT_COLOR_NEAR(pixels.ColorAt(80, 35), glm::vec4(0, 0, 0.5f, 1), 0.01f) << "bottom, tinted";
}

}  // namespace
