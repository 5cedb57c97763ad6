#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunMode.h"
#include "platform/core/World.h"
#include "platform/render/UIMesh.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

Font& Sans() {
    Font* font = Font::Get("DejaVuSans");
    EXPECT_NE(font, nullptr) << "DejaVuSans.ttf is needed (fonts-dejavu-core)";
    return *font;
}

TEST(FontTest, MeasuresLongerTextWiderAndScalesWithSize) {
    Font& font = Sans();
    const glm::vec2 short_ = font.Measure("Play", 40);
    const glm::vec2 long_ = font.Measure("Play again", 40);
    EXPECT_GT(short_.x, 0.0f);
    EXPECT_GT(long_.x, short_.x);
    EXPECT_FLOAT_EQ(long_.y, short_.y);
    EXPECT_NEAR(font.Measure("Play again", 80).x, 2.0f * long_.x, 0.01f);
    EXPECT_NEAR(font.Measure("Play\nagain", 40).y, short_.y + font.LineHeight(40), 0.01f);
    EXPECT_EQ(font.Measure("", 40), glm::vec2(0.0f));
}

TEST(FontTest, WrapsBetweenWordsToFitTheWidth) {
    Font& font = Sans();
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const float full = font.Measure(text, 32).x;
    TextLayout layout;

    font.Layout(text, 32, {0, 0, full * 0.4f, 1000}, TextAnchor::UpperLeft, true, layout);
    EXPECT_GE(layout.lineCount, 3);
    EXPECT_LE(layout.size.x, full * 0.4f);
    EXPECT_NEAR(layout.size.y, font.Measure("a", 32).y + (layout.lineCount - 1) * font.LineHeight(32), 0.01f);

    font.Layout(text, 32, {0, 0, full * 0.4f, 1000}, TextAnchor::UpperLeft, false, layout);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_FLOAT_EQ(layout.size.x, full);

    // One glyph per visible character; spaces take room but draw nothing.
    const auto visible = std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; });
    EXPECT_EQ(static_cast<long>(layout.glyphs.size()), visible);
}

struct AlignCase {
    TextAnchor anchor;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
};

TEST(FontTest, PlacesTheBlockOfLinesAsAligned) {
    Font& font = Sans();
    const Rect rect{100, 200, 600, 400};
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2},
    };
    TextLayout layout;
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        font.Layout("Level passed\nNext level", 48, rect, c.anchor, true, layout);
        ASSERT_EQ(layout.lineCount, 2);
        const Rect& b = layout.bounds;
        const float x[] = {b.XMin() - rect.XMin(), b.Center().x - rect.Center().x, b.XMax() - rect.XMax()};
        const float y[] = {b.YMax() - rect.YMax(), b.Center().y - rect.Center().y, b.YMin() - rect.YMin()};
        EXPECT_NEAR(x[c.column], 0.0f, 0.01f);
        EXPECT_NEAR(y[c.row], 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(b.height, layout.size.y);
        for (const GlyphQuad& g : layout.glyphs) {
            EXPECT_GE(g.min.x, b.XMin() - 5.0f);  // a glyph may hang over its advance by a little
            EXPECT_LE(g.max.x, b.XMax() + 5.0f);
        }
    }
}

TEST(FontTest, GlyphsSampleRasterisedCoverageFromTheSizesAtlas) {
    Font& font = Sans();
    TextLayout layout;
    font.Layout("Ж?g", 20, {0, 0, 500, 100}, TextAnchor::MiddleCenter, false, layout, 1.5f);
    ASSERT_NE(layout.atlas, nullptr);
    EXPECT_EQ(layout.atlas->pixelSize, Font::BucketFor(30.0f));
    EXPECT_GE(layout.atlas->pixelSize, 30);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    const FontAtlas& atlas = *layout.atlas;
    for (const GlyphQuad& g : layout.glyphs) {
        EXPECT_LT(g.uvMin.x, g.uvMax.x);
        EXPECT_GT(g.uvMin.y, g.uvMax.y);  // the atlas's rows run down, the quad's y runs up
        int covered = 0;
        for (int y = int(g.uvMax.y * atlas.height); y < int(g.uvMin.y * atlas.height); ++y)
            for (int x = int(g.uvMin.x * atlas.width); x < int(g.uvMax.x * atlas.width); ++x)
                covered += atlas.Pixels()[size_t(y) * size_t(atlas.width) + size_t(x)] > 128;
        EXPECT_GT(covered, 10);
    }
    // A character the atlas lacks is shown as '?'.
    TextLayout missing;
    font.Layout("\xE6\x97\xA5", 20, {0, 0, 500, 100}, TextAnchor::MiddleCenter, false, missing, 1.5f);
    ASSERT_EQ(missing.glyphs.size(), 1u);
    EXPECT_EQ(missing.glyphs[0].uvMin, layout.glyphs[1].uvMin);
}

// An atlas is cut to the rows its glyphs use, one clear row below the lowest, and once let go (a
// drawer has it in a texture) is painted again byte for byte.
TEST(FontTest, AnAtlasHoldsTheRowsItsGlyphsUseAndIsPaintedAgainTheSame) {
    std::string error;
    const std::unique_ptr<Font> font = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
    ASSERT_TRUE(font) << error;
    for (const float pixelSize : {12.0f, 20.0f, 32.0f, 48.0f, 64.0f, 96.0f, 128.0f}) {
        SCOPED_TRACE(pixelSize);
        const FontAtlas& atlas = font->Atlas(pixelSize);
        ASSERT_EQ(atlas.pixels.size(), size_t(atlas.width) * size_t(atlas.height));
        int lowest = 0;  // the first row below every glyph
        for (int y = 0; y < atlas.height; ++y)
            for (int x = 0; x < atlas.width; ++x)
                if (atlas.pixels[size_t(y) * size_t(atlas.width) + size_t(x)] > 0) lowest = y + 1;
        EXPECT_GE(atlas.height - lowest, 1) << "a clear row under the lowest glyph";
        EXPECT_LE(atlas.height - lowest, 2) << "the rows below are cut off";
        const std::vector<std::uint8_t> painted = atlas.pixels;
        atlas.ReleasePixels();
        EXPECT_FALSE(atlas.PixelsHeld());
        EXPECT_TRUE(atlas.Pixels() == painted);
        EXPECT_EQ(&font->Atlas(pixelSize), &atlas);
    }
}

// An atlas rasterised ahead on a thread of its own is the one drawing would have made on the spot.
TEST(FontTest, AnAtlasPreparedAheadIsTheOneDrawingWouldMake) {
    const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string error;
    const std::unique_ptr<Font> ahead = Font::Load(file, error);
    const std::unique_ptr<Font> onTheSpot = Font::Load(file, error);
    ASSERT_TRUE(ahead && onTheSpot) << error;
    for (const float pixelSize : {11.0f, 30.0f, 100.0f}) {
        SCOPED_TRACE(pixelSize);
        EXPECT_FALSE(ahead->HasAtlas(pixelSize));
        ahead->Prepare(pixelSize);
        ahead->Prepare(pixelSize);  // asked again while under way: still the one bake
        EXPECT_TRUE(ahead->HasAtlas(pixelSize));
        TextLayout prepared, drawn;
        ahead->Layout("Ёлка, wave!", 20, {0, 0, 500, 100}, TextAnchor::MiddleLeft, false, prepared,
                      pixelSize / 20.0f);
        onTheSpot->Layout("Ёлка, wave!", 20, {0, 0, 500, 100}, TextAnchor::MiddleLeft, false, drawn,
                          pixelSize / 20.0f);
        ASSERT_TRUE(prepared.atlas && drawn.atlas);
        EXPECT_EQ(prepared.atlas->pixelSize, drawn.atlas->pixelSize);
        EXPECT_EQ(prepared.atlas->width, drawn.atlas->width);
        EXPECT_EQ(prepared.atlas->height, drawn.atlas->height);
        EXPECT_TRUE(prepared.atlas->Pixels() == drawn.atlas->Pixels());
        ASSERT_EQ(prepared.glyphs.size(), drawn.glyphs.size());
        for (size_t i = 0; i < drawn.glyphs.size(); ++i) {
            EXPECT_EQ(prepared.glyphs[i].uvMin, drawn.glyphs[i].uvMin);
            EXPECT_EQ(prepared.glyphs[i].max, drawn.glyphs[i].max);
        }
        EXPECT_EQ(&ahead->Atlas(pixelSize), prepared.atlas);  // taken in once, then kept
    }
}

// A font let go of while its bakes are still running (a test's, or the program's end) waits for them
// rather than leave them reading freed bytes.
TEST(FontTest, AFontGoneWhileBakingWaitsForItsBakes) {
    std::string error;
    for (int round = 0; round < 3; ++round) {
        std::unique_ptr<Font> font = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
        ASSERT_TRUE(font) << error;
        for (const float pixelSize : {12.0f, 48.0f, 128.0f}) font->Prepare(pixelSize);
        font.reset();
    }
}

// A label that comes into view has its atlas started at the end of that frame, before any frame
// draws it; a headless run draws nothing and starts nothing. Each case has a font of its own, which
// no other test uses, so the atlas can only have been started by this frame.
TEST(TextTest, ALabelComingIntoViewStartsItsAtlasUnlessNothingIsDrawn) {
    struct Case {
        RunModeKind mode;
        const char* font;
        bool started;
    };
    for (const Case& c : {Case{RunModeKind::Offscreen, "DejaVuSerif", true},
                          Case{RunModeKind::Headless, "DejaVuSerif-Bold", false}}) {
        SCOPED_TRACE(c.font);
        RunMode::Set(c.mode);
        {
            World world;
            uitest::ScreenSize screen(2160, 3840);  // twice the canvas's reference
            GameObject* canvas = uitest::MakeCanvas("Canvas");
            GameObject* label = uitest::MakeBox(*canvas, "Label", {100, 100, 600, 100}, false);
            auto* text = label->AddComponent<Text>();
            text->SetFontName(c.font);
            text->SetText("PLAY");
            text->SetFontSize(30);
            Font* font = Font::Get(c.font);
            ASSERT_NE(font, nullptr);
            EXPECT_FALSE(font->HasAtlas(60.0f));
            world.Frame(1.0f / 60.0f);
            EXPECT_EQ(font->HasAtlas(60.0f), c.started);  // 30 units at 2 pixels each
            EXPECT_FALSE(font->HasAtlas(30.0f));
        }
        RunMode::Set(RunModeKind::Headless);
    }
}

TEST(TextTest, MeshIsLaidOutInTheLabelsScreenRectangle) {
    World world;
    uitest::ScreenSize screen(2160, 3840);  // twice the canvas's reference
    GameObject* canvas = uitest::MakeCanvas("Canvas");
    GameObject* label = uitest::MakeBox(*canvas, "Label", {100, 100, 600, 100}, false);
    auto* text = label->AddComponent<Text>();
    text->SetText("LEVEL 1");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->RaycastTarget());

    UIMesh mesh;
    text->CurrentMesh(mesh);
    ASSERT_NE(mesh.atlas, nullptr);
    EXPECT_EQ(mesh.atlas->pixelSize, Font::BucketFor(80.0f));  // 40 units at 2 pixels each
    EXPECT_EQ(mesh.vertices.size(), 6u * 6u);                  // six visible characters
    glm::vec2 min(1e9f), max(-1e9f);
    for (const UIVertex& v : mesh.vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
    EXPECT_NEAR((min.x + max.x) * 0.5f, 800.0f, 4.0f);  // centred on the label: (100 + 300) x 2
    EXPECT_GT(min.y, 200.0f);
    EXPECT_LT(max.y, 400.0f);
    // The ink is a little narrower than the advances that measuring adds up (side bearings).
    EXPECT_LE(max.x - min.x, text->PreferredSize().x * 2.0f);
    EXPECT_GT(max.x - min.x, text->PreferredSize().x * 2.0f * 0.9f);
}

// A label over the level gets a drop shadow: the same glyphs, moved down and right by a twentieth of
// the font size, drawn first in the shadow's colour; a label without one is drawn alone.
TEST(TextTest, AShadowedLabelIsDrawnOverItsGlyphsMovedDownAndRight) {
    for (const bool shadowed : {false, true}) {
        SCOPED_TRACE(shadowed ? "shadowed" : "plain");
        World world;
        uitest::ScreenSize screen(1080, 1920);  // the canvas's reference: one pixel a unit
        GameObject* canvas = uitest::MakeCanvas("Canvas");
        GameObject* label = uitest::MakeBox(*canvas, "Label", {100, 100, 600, 100}, false);
        auto* text = label->AddComponent<Text>();
        text->SetText("GO");
        text->SetFontSize(40);
        if (shadowed) text->SetShadowColor({0.0f, 0.0f, 0.1f, 0.5f});

        UiDrawList list;
        world.GetSystem<CanvasRegistry>().BuildDrawList(list);
        ASSERT_EQ(list.items.size(), shadowed ? 2u : 1u);
        const UiDrawItem& glyphs = list.items.back();
        EXPECT_EQ(glyphs.color, text->Color());
        if (!shadowed) continue;
        const UiDrawItem& shadow = list.items.front();
        EXPECT_EQ(shadow.color, glm::vec4(0.0f, 0.0f, 0.1f, 0.5f));
        ASSERT_EQ(shadow.vertexCount, glyphs.vertexCount);
        EXPECT_EQ(shadow.atlas, glyphs.atlas);
        for (uint32_t i = 0; i < glyphs.vertexCount; ++i) {
            const glm::vec2 moved = list.vertices[shadow.firstVertex + i].position -
                                    list.vertices[glyphs.firstVertex + i].position;
            EXPECT_NEAR(moved.x, 2.0f, 1e-3f);
            EXPECT_NEAR(moved.y, -2.0f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace engine
