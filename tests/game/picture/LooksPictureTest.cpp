#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "platform/render/gl/GlFixture.h"
#include "platform/scene/Assets.h"

namespace {

using engine::PixelBuffer;

/// The game's own looks drawn by the real GL pass over a warm, even picture (the fog colour, with
/// no camera): what a player sees change between play, drawing and the menu.
class LooksPictureTest : public gltest::GlFixture {
protected:
    static constexpr glm::vec4 kPicture{0.8f, 0.45f, 0.25f, 1.0f};

    /// Draws the picture with `looks` on volumes of rising priority at `weights`.
    PixelBuffer Draw(std::initializer_list<std::pair<const char*, float>> looks) {
        if (!Restart()) return {};
        engine::RenderSettings::SetFogColor(kPicture);
        float priority = 0.0f;
        for (const auto& [look, weight] : looks) {
            auto* volume = engine::GameObject::Create("Look")->AddComponent<engine::Volume>();
            volume->SetPriority(priority++);
            volume->SetWeight(weight);
            volume->SetProfile(
                engine::Assets::Load<engine::VolumeProfile>(std::string("PostProcessing/") + look));
        }
        return Frame();
    }
    /// How far apart the strongest and weakest channels are: the colour's saturation.
    static float Spread(const glm::vec4& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
    static float Brightness(const glm::vec4& c) { return (c.r + c.g + c.b) / 3.0f; }
    static glm::vec4 Centre(const PixelBuffer& p) { return p.ColorAt(Width / 2, Height / 2); }
    static glm::vec4 Corner(const PixelBuffer& p) { return p.ColorAt(1, 1); }
};

TEST_F(LooksPictureTest, DrawingDrainsAndDarkensThePictureThatPlayShowsCrispAndTheMenuSoftens) {
    const PixelBuffer play = Draw({{"Game", 1.0f}});
    const PixelBuffer drawing = Draw({{"Draw", 1.0f}});
    const PixelBuffer menu = Draw({{"Menu", 1.0f}});
    ASSERT_FALSE(play.rgba.empty());

    EXPECT_GT(Spread(Centre(play)), Spread(glm::vec4(kPicture)) - 0.01f) << "play keeps its colours";
    EXPECT_LT(Spread(Centre(drawing)), Spread(Centre(play)) * 0.6f) << "drawing drains them";
    EXPECT_LT(Spread(Centre(menu)), Spread(Centre(play)));
    EXPECT_GT(Centre(drawing).b / Centre(drawing).r, Centre(play).b / Centre(play).r) << "and cools them";
    for (const PixelBuffer* look : {&play, &drawing, &menu})
        EXPECT_LT(Brightness(Corner(*look)), Brightness(Centre(*look))) << "every look darkens the corners";
    EXPECT_LT(Brightness(Corner(drawing)) / Brightness(Centre(drawing)),
              Brightness(Corner(play)) / Brightness(Centre(play)) - 0.2f)
        << "drawing far more than play";
}

TEST_F(LooksPictureTest, HalfwayThroughAChangeThePictureLiesBetweenTheTwoLooks) {
    const float play = Spread(Centre(Draw({{"Game", 1.0f}})));
    const float drawing = Spread(Centre(Draw({{"Draw", 1.0f}})));
    const float halfway = Spread(Centre(Draw({{"Game", 0.5f}, {"Draw", 0.5f}})));
    EXPECT_LT(halfway, play - 0.02f);
    EXPECT_GT(halfway, drawing + 0.02f);
}

}  // namespace
