#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include <stb_image.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>

#include "game/foundation/ListExtension.h"
#include "game/path/PointsContainer.h"
#include "game/ui/PlayScreenFixture.h"
#include "platform/core/Rect.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Image.h"

// The drawing screen of each level as the player first sees it, on the shapes of screen a phone or a
// window gives: the orange start circle round the hero's feet leaves the hero in sight (a solid disc
// on the feet hid most of a hero drawn small on a phone held upright), and a press on the orange
// ring itself, dragged on towards the enemy in small moves, draws a path.
namespace {

using testing_support::On;

/// The alpha of a sprite file, read as the window's renderer reads it.
struct SpriteAlpha {
    explicit SpriteAlpha(const std::string& sprite) {
        const std::string file = (engine::Assets::Root() / "resources" / (sprite + ".png")).string();
        pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 4));
    }
    /// Alpha (0..1) at `uv`, v counted up from the bottom edge as image uvs are; 0 outside.
    float At(glm::vec2 uv) const {
        if (!pixels || uv.x < 0.0f || uv.y < 0.0f || uv.x >= 1.0f || uv.y >= 1.0f) return 0.0f;
        const int column = static_cast<int>(uv.x * static_cast<float>(width));
        const int row = static_cast<int>((1.0f - uv.y) * static_cast<float>(height));
        return static_cast<float>(pixels.get()[(row * width + column) * 4 + 3]) / 255.0f;
    }
    struct Free {
        void operator()(unsigned char* p) const { stbi_image_free(p); }
    };
    std::unique_ptr<unsigned char, Free> pixels;
    int width = 0, height = 0, channels = 0;
};

struct StartRingFramingTest : PlayScreenFixture, ::testing::WithParamInterface<std::tuple<ScreenShape, int>> {
    void SetUp() override {
        PlayScreenFixture::SetUp();
        Start(std::get<0>(GetParam()), Level());
    }
    static std::string Level() { return "Level_" + std::to_string(std::get<1>(GetParam())); }

    /// The screen rectangle round the hero standing at the start: as wide as its shoulders, as tall
    /// as its head.
    static engine::Rect HeroOnScreen() {
        const glm::vec3 feet = HeroPosition();
        glm::vec2 low(1e9f), high(-1e9f);
        for (const float x : {-0.3f, 0.3f})
            for (const float y : {0.0f, 1.8f})
                for (const float z : {-0.3f, 0.3f}) {
                    const glm::vec2 p = OnScreen(feet + glm::vec3(x, y, z));
                    low = glm::min(low, p);
                    high = glm::max(high, p);
                }
        return engine::Rect::FromMinMax(low, high);
    }
};

TEST_P(StartRingFramingTest, TheHeroShowsInsideTheStartRing) {
    const auto* knob = On<engine::RectTransform>("Knob");
    const engine::Image* image = knob->GetGameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const engine::Rect ring = knob->ScreenRect();
    // Opaque where its sprite is, or anywhere in its rounded rectangle when it has none.
    const SpriteAlpha alpha(image->Sprite());
    ASSERT_TRUE(image->Sprite().empty() || alpha.pixels)
        << "the start ring's sprite '" << image->Sprite() << "' can't be read";
    const float corner = image->CornerRadius() * ring.width / knob->SizeDelta().x;
    const auto under = [&](glm::vec2 p) {
        if (!image->Sprite().empty())
            return alpha.At((p - glm::vec2(ring.XMin(), ring.YMin())) / glm::vec2(ring.width, ring.height)) >
                   0.5f;
        const glm::vec2 inner = glm::max(glm::vec2(ring.width, ring.height) * 0.5f - corner, glm::vec2(0.0f));
        const glm::vec2 off = glm::max(glm::abs(p - ring.Center()) - inner, glm::vec2(0.0f));
        return glm::length(off) <= corner &&
               glm::all(glm::lessThanEqual(glm::abs(p - ring.Center()),
                                           glm::vec2(ring.width, ring.height) * 0.5f));
    };

    const glm::vec2 feet = OnScreen(HeroPosition());
    EXPECT_FALSE(under(feet)) << Level() << ": the hero's feet at (" << feet.x << ", " << feet.y
                              << ") are under the orange ring";
    // Of the hero's box, at most the band of the ring's far side crosses it.
    const engine::Rect hero = HeroOnScreen();
    constexpr int kSteps = 24;
    int covered = 0;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j)
            covered += under({hero.XMin() + hero.width * (static_cast<float>(i) + 0.5f) / kSteps,
                              hero.YMin() + hero.height * (static_cast<float>(j) + 0.5f) / kSteps});
    const float share = static_cast<float>(covered) / (kSteps * kSteps);
    EXPECT_LE(share, 0.25f) << Level() << ": the orange ring covers " << share * 100.0f
                            << "% of the hero, drawn " << hero.width << " x " << hero.height << " px";
}

TEST_P(StartRingFramingTest, APressOnTheRingDraggedTowardsTheEnemyDrawsAPath) {
    const engine::Rect ring = On<engine::RectTransform>("Knob")->ScreenRect();
    // The middle of the ring's near side, where a thumb coming from the bottom of the screen lands.
    const glm::vec2 press{ring.Center().x, ring.YMin() + ring.height * 0.08f};
    const glm::vec3 hero = HeroPosition();
    const glm::vec3 towards =
        glm::normalize(glm::vec3(EnemyPosition().x - hero.x, 0.0f, EnemyPosition().z - hero.z));
    const glm::vec3 ahead = hero + towards * 1.5f;
    Drag(press, {ahead}, 4.0f, &ahead);
    const PointsContainer* points = Hero().PointContainer();
    ASSERT_NE(points, nullptr);
    EXPECT_GT(ListExtension::Distance(points->Points()), 1.0f)
        << Level() << ": pressed at (" << press.x << ", " << press.y << ") and dragged 1.5 units on, "
        << points->Points().size() << " points";
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartRingFramingTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape_16x9", 1280, 720},
                                                              ScreenShape{"landscape_20x9", 1600, 720},
                                                              ScreenShape{"tablet_4x3", 1024, 768},
                                                              ScreenShape{"portrait_9x16", 720, 1280}),
                                            ::testing::Range(1, ShippedLevels() + 1)),
                         ShapeAndLevelName);

}  // namespace
