#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/render/gl/GlFixture.h"

using namespace engine;
using gltest::GlFixture;

namespace {

// A level's corner as the game builds it: a floor box whose top is at height 0 and, beside its east
// edge, a wall standing on the same height, both white, under an ambient of 0.2 and a sun of 0.6,
// seen as the play camera sees it on a 1280 × 720 screen (a pixel is about a centimetre and a half
// of floor). In shadow the floor shows the ambient alone; in the open 0.2 + 0.6 × the sun's height
// above the horizon (its sine).
struct GlShadowMapTest : GlFixture {
    static constexpr float kWallFoot = 8.0f;  // the wall's inner face, x
    static constexpr float kWallHeight = 1.2f;
    static constexpr float kShadowed = 0.2f;

    GlShadowMapTest() { windowSize = {1280, 720}; }

    void BuildCorner(const glm::vec3& sunDirection) {
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
        MakeSun(sunDirection, {0.6f, 0.6f, 0.6f, 1});
        Material* white = MakeMaterial({1, 1, 1, 1}, "Standard/Opaque");
        MakeBox({0, -0.25f, 0}, {16, 0.5f, 16}, white);
        MakeBox({kWallFoot + 0.5f, kWallHeight * 0.5f, 0}, {1, kWallHeight, 16}, white);
    }

    /// A camera standing in the arena and looking at the floor between the wall's foot and the
    /// edge of its shadow, as the game's lens does.
    Camera* LookAtShadow(const glm::vec3& sun) {
        Camera* camera = MakeCamera({}, {0, 0, 1});
        Aim(*camera, sun, 0.0f);
        return camera;
    }
    static void Aim(Camera& camera, const glm::vec3& sun, float z) {
        const glm::vec3 target((kWallFoot + ShadowEdge(sun)) * 0.5f, 0, z);
        camera.GetTransform().SetPosition(target + glm::vec3(-0.8f, 0.6f, -0.3f) * 9.0f);
        camera.GetTransform().LookAt(target);
    }

    /// Where the shadow of the wall's top edge falls on the floor (x), with light along `sun`.
    static float ShadowEdge(const glm::vec3& sun) {
        const glm::vec3 d = glm::normalize(sun);
        return kWallFoot + d.x * kWallHeight / -d.y;
    }

    static float Gray(const glm::vec4& c) { return (c.r + c.g + c.b) / 3.0f; }

    /// The picture's shade at the world point: blended from the four pixels round where it lands,
    /// so that a point on a soft edge reads the same wherever it falls between pixel centres.
    static float Shade(const PixelBuffer& pixels, const Camera& camera, const glm::vec3& world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world) - glm::vec3(0.5f, 0.5f, 0.0f);
        const int x = static_cast<int>(std::floor(p.x));
        const int y = static_cast<int>(std::floor(p.y));
        if (x < 0 || y < 0 || x + 1 >= pixels.width || y + 1 >= pixels.height) {
            ADD_FAILURE() << "(" << world.x << ", " << world.y << ", " << world.z << ") is out of view";
            return -1.0f;
        }
        const float fx = p.x - static_cast<float>(x);
        const float fy = p.y - static_cast<float>(y);
        const auto at = [&](int dx, int dy) { return Gray(pixels.ColorAt(x + dx, y + dy)); };
        return (at(0, 0) * (1 - fx) + at(1, 0) * fx) * (1 - fy) + (at(0, 1) * (1 - fx) + at(1, 1) * fx) * fy;
    }
};

struct SunCase {
    const char* what;
    glm::vec3 direction;  // the light's travel, from the east (+x) over the wall onto the floor
};

// The game's sun (50° up, from the south-east), a lower one and one nearly square across the wall.
constexpr SunCase kSuns[] = {
    {"the levels' sun", {-0.32f, -0.766f, 0.557f}},
    {"a low sun", {-0.35f, -0.6f, 0.72f}},
    {"a sun square across the wall", {-0.55f, -0.83f, 0.08f}},
};

TEST_F(GlShadowMapTest, AWallsShadowReachesRightToItsFoot) {
    for (const SunCase& sun : kSuns) {
        SCOPED_TRACE(sun.what);
        if (!Restart()) return;
        BuildCorner(sun.direction);
        const Camera* camera = LookAtShadow(sun.direction);
        const PixelBuffer pixels = Frame();

        const float open = Shade(pixels, *camera, {ShadowEdge(sun.direction) - 0.15f, 0, 0});
        EXPECT_GT(open, kShadowed + 0.25f) << "the open floor beyond the shadow";
        // Along the foot, on a few lines across the wall, from half a centimetre out to well inside
        // the shadow: not one of them lit.
        for (float z : {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f})
            for (float d : {0.005f, 0.01f, 0.02f, 0.03f, 0.05f, 0.08f, 0.12f})
                EXPECT_NEAR(Shade(pixels, *camera, {kWallFoot - d, 0, z}), kShadowed, 0.03f)
                    << d << " from the wall's foot at z " << z;
    }
}

TEST_F(GlShadowMapTest, TheFloorShowsNoLineWhereItsPiecesMeetOrAlongAWallsLitTop) {
    for (const SunCase& sun : kSuns) {
        SCOPED_TRACE(sun.what);
        if (!Restart()) return;
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
        MakeSun(sun.direction, {0.6f, 0.6f, 0.6f, 1});
        Material* white = MakeMaterial({1, 1, 1, 1}, "Standard/Opaque");
        // A floor of two pieces meeting along x = 0 in the sun, and a low wall further on whose top
        // is lit, as levels with pits build theirs.
        MakeBox({-4, -0.25f, 0}, {8, 0.5f, 16}, white);
        MakeBox({4, -0.25f, 0}, {8, 0.5f, 16}, white);
        MakeBox({0, 0.3f, 6.5f}, {16, 0.6f, 1}, white);
        Camera* camera = MakeCamera({-3.0f, 6.0f, -4.0f}, {0.0f, 0.0f, 2.0f});
        const PixelBuffer pixels = Frame();

        // Along the joint, and along the wall top's edge on the side away from the sun, the light
        // is what it is a little way off, on the same surface.
        for (float z : {-1.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
            const float open = Shade(pixels, *camera, {-0.5f, 0, z});
            for (float x : {-0.03f, -0.01f, 0.0f, 0.01f, 0.03f})
                EXPECT_NEAR(Shade(pixels, *camera, {x, 0, z}), open, 0.03f)
                    << "at the joint, x " << x << ", z " << z;
        }
        // The wall's top up close (a pixel is about 7 mm), as far as the edge the light leaves it by.
        camera->GetTransform().SetPosition({-1.0f, 4.0f, 3.5f});
        camera->GetTransform().LookAt({0.0f, 0.6f, 6.6f});
        const PixelBuffer close = Frame();
        for (float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            const float open = Shade(close, *camera, {x, 0.6f, 6.6f});
            for (float in : {0.015f, 0.03f, 0.05f})
                EXPECT_NEAR(Shade(close, *camera, {x, 0.6f, 7.0f - in}), open, 0.03f)
                    << "on the wall's top, " << in << " from its edge at x " << x;
        }
    }
}

TEST_F(GlShadowMapTest, AStraightShadowEdgeStaysStraight) {
    for (const SunCase& sun : kSuns) {
        SCOPED_TRACE(sun.what);
        if (!Restart()) return;
        BuildCorner(sun.direction);
        LookAtShadow(sun.direction);
        const PixelBuffer pixels = Frame();

        // The edge of the wall's shadow is a straight line along the wall. Stepped like the texels
        // it was drawn into, it would zigzag about that line by a texel; filtered, where it crosses
        // each column of the picture (from the lit floor at the bottom up into the shadow, halfway
        // between their shades, between pixels) lies on one straight line.
        const float half = (kShadowed + 0.2f + 0.6f * -glm::normalize(sun.direction).y) * 0.5f;
        std::vector<glm::vec2> crossings;
        for (int x = 340; x < 940; ++x) {
            float below = Gray(pixels.ColorAt(x, 0));
            for (int y = 1; y < pixels.height; ++y) {
                const float shade = Gray(pixels.ColorAt(x, y));
                if (shade < half && below >= half) {
                    crossings.emplace_back(x, static_cast<float>(y - 1) + (below - half) / (below - shade));
                    break;
                }
                below = shade;
            }
        }
        ASSERT_GT(crossings.size(), 500u) << "the shadow's edge crosses the middle of the picture";
        // The straight line through them by least squares, and how far they stray from it.
        glm::vec2 mean(0.0f);
        for (const glm::vec2& c : crossings) mean += c / static_cast<float>(crossings.size());
        float sxy = 0.0f;
        float sxx = 0.0f;
        for (const glm::vec2& c : crossings) {
            sxy += (c.x - mean.x) * (c.y - mean.y);
            sxx += (c.x - mean.x) * (c.x - mean.x);
        }
        const float rise = sxy / sxx;
        float squares = 0.0f;
        for (const glm::vec2& c : crossings) {
            const float off = c.y - (mean.y + rise * (c.x - mean.x));
            squares += off * off;
        }
        const float stray = std::sqrt(squares / static_cast<float>(crossings.size()));
        EXPECT_LT(stray, 0.35f) << "pixels off the straight line, root mean square";
    }
}

TEST_F(GlShadowMapTest, ShadowsStayPutWhileTheCameraFollowsAlongTheWall) {
    BuildCorner(kSuns[0].direction);
    Camera* camera = LookAtShadow(kSuns[0].direction);
    const float edge = ShadowEdge(kSuns[0].direction);
    // Points across the soft edge and along the foot, watched as the camera moves along the wall
    // in small steps, as it does following the hero.
    const glm::vec3 watched[] = {
        {edge - 0.02f, 0, 0.05f}, {edge, 0, 0.05f}, {edge + 0.02f, 0, 0.05f}, {kWallFoot - 0.01f, 0, 0.05f}};
    float first[4] = {};
    for (int step = 0; step <= 12; ++step) {
        Aim(*camera, kSuns[0].direction, 0.01f * static_cast<float>(step));
        const PixelBuffer pixels = Frame();
        for (int i = 0; i < 4; ++i) {
            const float shade = Shade(pixels, *camera, watched[i]);
            if (step == 0)
                first[i] = shade;
            else
                EXPECT_NEAR(shade, first[i], 0.05f) << "point " << i << " at step " << step;
        }
    }
}

// A wide floor is drawn in parts: its shadow lookups only where another caster's shadow can fall
// on it, lit in full without them elsewhere. Drawn as one of two copies in one instanced draw, the
// same floor is looked up everywhere; the pictures must not tell the two apart, at either aspect,
// while the camera moves in small steps as it follows the hero.
struct WideFloorCase {
    const char* what;
    glm::vec3 sun;
    glm::vec3 eye;
    glm::vec3 target;
    bool wallAndPost;
};

TEST_F(GlShadowMapTest, AWideFloorLooksTheSameWhereverNoShadowCanFallOnIt) {
    const WideFloorCase cases[] = {
        // A small crowd to one side: most of the floor has no shadow to look for.
        {"a crowd off to one side",
         {-0.32f, -0.766f, 0.557f},
         {0.0f, 6.0f, -9.0f},
         {0.0f, 0.0f, 2.0f},
         false},
        // A post behind the camera throws its shadow into the picture, and a wall (itself wide)
        // and the floor cast on each other.
        {"a post out of view and a wall",
         {0.35f, -0.45f, 0.8f},
         {1.0f, 3.0f, -6.0f},
         {0.0f, 0.0f, 3.0f},
         true},
    };
    const glm::ivec2 screens[] = {{480, 270}, {270, 480}};
    for (const WideFloorCase& c : cases) {
        for (const glm::ivec2 screen : screens) {
            SCOPED_TRACE(std::string(c.what) + (screen.x > screen.y ? ", 16:9" : ", 9:16"));
            std::vector<PixelBuffer> pictures[2];
            for (int copies = 1; copies <= 2; ++copies) {
                windowSize = screen;
                if (!Restart()) return;
                RenderSettings::SetAmbientLight({0.25f, 0.25f, 0.3f, 1});
                MakeSun(c.sun, {0.8f, 0.75f, 0.7f, 1});
                Material* floor = MakeMaterial({0.55f, 0.7f, 0.45f, 1}, "Standard/Opaque");
                Material* body = MakeMaterial({0.8f, 0.35f, 0.3f, 1}, "Standard/Opaque");
                for (int i = 0; i < copies; ++i) MakeBox({0, -0.25f, 0}, {40, 0.5f, 40}, floor);
                for (int i = 0; i < 6; ++i)
                    MakeBox({-3.0f + static_cast<float>(i % 3) * 1.1f, 0.8f,
                             1.0f + static_cast<float>(i / 3) * 1.3f},
                            {0.4f, 1.6f, 0.3f}, body);
                if (c.wallAndPost) {
                    MakeBox({4.0f, 1.0f, 7.0f}, {6.0f, 2.0f, 0.5f}, body);
                    MakeBox({-4.0f, 1.5f, -8.5f}, {0.5f, 3.0f, 0.5f}, body);
                }
                Camera* camera = MakeCamera(c.eye, c.target);
                for (int step = 0; step < 5; ++step) {
                    const glm::vec3 along(0.12f * static_cast<float>(step), 0.0f,
                                          0.08f * static_cast<float>(step));
                    camera->GetTransform().SetPosition(c.eye + along);
                    camera->GetTransform().LookAt(c.target + along * 0.5f);
                    pictures[copies - 1].push_back(Frame());
                }
            }
            for (size_t step = 0; step < pictures[0].size(); ++step) {
                const PixelBuffer& parts = pictures[0][step];
                const PixelBuffer& whole = pictures[1][step];
                int worst = 0;
                glm::ivec2 where(0);
                for (int y = 0; y < parts.height; ++y)
                    for (int x = 0; x < parts.width; ++x)
                        for (int channel = 0; channel < 3; ++channel) {
                            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(parts.width) +
                                              static_cast<size_t>(x)) *
                                                 4 +
                                             static_cast<size_t>(channel);
                            const int d = std::abs(int(parts.rgba[i]) - int(whole.rgba[i]));
                            if (d > worst) {
                                worst = d;
                                where = {x, y};
                            }
                        }
                EXPECT_LE(worst, 1) << "step " << step << ", at pixel (" << where.x << ", " << where.y << ")";
            }
        }
    }
}

}  // namespace
