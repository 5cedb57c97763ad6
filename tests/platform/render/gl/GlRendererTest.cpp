/*
 * Draws small scenes with the real renderer and compares chosen pixels with colours worked out by
 * hand, covering lighting, fog, sky, blending order, tinting, shadows, trails, particles and
 * post-processing. Most tests set the global render settings, place a camera and objects, call
 * Frame, and find the pixel to check by projecting a world point through that camera. Table rows
 * begin with Restart, which resets the scene, so settings are made after it. Later tests compare
 * whole pictures instead: graded directly against post-processed, one sample against four, coarse
 * meshes against fine, and a frame against leftovers of the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "platform/render/gl/GlFixture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"
#include "support/TestAssets.h"

using namespace engine;
using gltest::GlFixture;

namespace {

struct GlRendererTest : GlFixture {
    /// The pixel a world point lands on, as the camera's own maths places it.
    static glm::ivec2 PixelOf(const Camera& camera, const glm::vec3& world) {
        // Rounding down, where a plain cast rounds towards zero, keeps a point just left of or
        // below the window at -1 instead of moving it onto pixel 0.
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }
    static glm::vec4 At(const PixelBuffer& pixels, glm::ivec2 p) { return pixels.ColorAt(p.x, p.y); }

    /// A sunlit box under a gradient sky, a half see-through pane over part of it and of the sky, and
    /// an additive spark on it, seen through `look`: everything the window's own grading has to match.
    /// What lies under the pane stays below white when graded: the window holds nothing brighter,
    /// so a see-through surface over such a colour blends with white where post-processing would
    /// have blended with the brighter colour.
    void BuildGradedScene(const PostProcessValues& look, std::unique_ptr<VolumeProfile>& profile) {
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.25f, 1});
        RenderSettings::SetFogColor({0.5f, 0.55f, 0.6f, 1});
        RenderSettings::SetSkybox(MakeMaterial({0.2f, 0.4f, 0.9f, 1}, "Skybox/Gradient"));
        GameObject* sun = GameObject::Create("Sun");
        sun->GetTransform().SetRotation(Transform::LookRotation({0.5f, -0.4f, 0.75f}));
        sun->AddComponent<Light>()->SetColor({0.9f, 0.85f, 0.8f, 1});
        GameObject* camera = GameObject::Create("Camera");
        camera->GetTransform().SetPosition({0, 0, -6});
        camera->GetTransform().LookAt({0, 0, 0});
        camera->AddComponent<Camera>();
        auto box = [&](glm::vec3 at, glm::vec3 size, Material* material) {
            GameObject* object = GameObject::Create("Box");
            object->GetTransform().SetPosition(at);
            // Inside this lambda the name means the box's own MeshRenderer and hides the fixture's
            // GL renderer.
            auto* renderer = object->AddComponent<MeshRenderer>();
            renderer->SetSize(size);
            renderer->SetMaterial(material);
        };
        box({-1, 0, 0}, {3, 3, 1}, MakeMaterial({0.8f, 0.5f, 0.3f, 1}, "Standard/Opaque"));
        box({0.5f, 0.5f, -1}, {2, 1, 0.1f}, MakeMaterial({0.2f, 0.9f, 0.4f, 0.5f}, "Unlit/Transparent"));
        GameObject* sparkObject = GameObject::Create("Spark");
        sparkObject->GetTransform().SetPosition({-1.5f, -0.8f, -0.6f});
        auto* spark = sparkObject->AddComponent<ParticleSystem>();
        // Without automatic play and with no speed, Emit(1) leaves a single particle resting at
        // the object's position, and its 10 s lifetime far outlasts the frame that is read.
        spark->SetPlayOnAwake(false);
        spark->SetStartSpeed(0.0f);
        spark->SetStartSize(1.0f);
        spark->SetStartLifetime(10.0f);
        spark->SetStartColor({0.3f, 0.2f, 0.1f, 1});
        spark->SetMaterial(MakeMaterial({1, 1, 1, 1}, "Particles/Additive"));
        spark->Emit(1);
        // The Volume receives a bare pointer, so the caller holds the profile. Assigning here
        // frees the profile of the previous scene, which is why Restart has to end that scene's
        // world before this is called again.
        profile = std::make_unique<VolumeProfile>();
        profile->SetValues(look);
        GameObject::Create("Look")->AddComponent<Volume>()->SetProfile(profile.get());
    }
};

struct LitCase {
    const char* what;
    const char* shader;
    glm::vec4 albedo;
    glm::vec4 sunColor;
    glm::vec3 sunDirection;
    // For the red box the cosine is 0.6, so red is 0.8 × (0.1 + 0.6) = 0.56 and green 0.2 × 0.7 =
    // 0.14. Under the orange sun a white box has green 0.1 + 0.5 × 0.6 = 0.4. A sun from behind
    // has a negative cosine, which counts as 0 and leaves 0.8 × 0.1 = 0.08.
    glm::vec4 expected;  // albedo × (ambient 0.1 + sun colour × the face's cosine to the sun)
};

TEST_F(GlRendererTest, BoxShowsItsLitColourWhereTheCameraSeesIt) {
    // The face towards the camera faces -z; a sun travelling along (0.8, 0, 0.6) meets it at
    // cos = 0.6, far enough off the mirror direction that the highlight stays negligible.
    const LitCase cases[] = {
        {"lit red, sun from the side",
         "Standard/Opaque",
         {0.8f, 0.2f, 0.2f, 1},
         {1, 1, 1, 1},
         {0.8f, 0, 0.6f},
         {0.56f, 0.14f, 0.14f, 1}},
        {"lit white, orange sun",
         "Standard/Opaque",
         {1, 1, 1, 1},
         {1, 0.5f, 0.25f, 1},
         {0.8f, 0, 0.6f},
         {0.7f, 0.4f, 0.25f, 1}},
        {"lit, sun behind the box: ambient only",
         "Standard/Opaque",
         {0.8f, 0.2f, 0.2f, 1},
         {1, 1, 1, 1},
         {0.0f, 0, -1},
         {0.08f, 0.02f, 0.02f, 1}},
        {"unlit ignores the light",
         "Unlit/Color",
         {0.1f, 0.2f, 0.9f, 1},
         {1, 1, 1, 1},
         {0.8f, 0, 0.6f},
         {0.1f, 0.2f, 0.9f, 1}},
    };
    for (const LitCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        // Has to follow Restart, whose SetUp turns the ambient light back to black.
        RenderSettings::SetAmbientLight({0.1f, 0.1f, 0.1f, 1});
        RenderSettings::SetFogColor({0, 0, 0, 1});
        Camera* camera = MakeCamera({0, 0, -6}, {0, 0, 0});
        MakeSun(c.sunDirection, c.sunColor);
        // Placed through a moved parent, so only the world matrix puts it where it is.
        GameObject* parent = GameObject::Create("Parent");
        // MakeBox takes a world position, so below this parent the box's local offset is zero.
        // Drawn by its local matrix alone, it would appear at the origin and miss the probe.
        parent->GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
        MakeBox({1.0f, 0.5f, 0.0f}, {1.5f, 1.5f, 1.5f}, MakeMaterial(c.albedo, c.shader),
                &parent->GetTransform());

        const PixelBuffer pixels = Frame();
        // The box is 1.5 deep about z 0, which puts the face towards the camera at z -0.75.
        const glm::ivec2 face = PixelOf(*camera, {1.0f, 0.5f, -0.75f});
        EXPECT_COLOR_NEAR(At(pixels, face), c.expected, 0.03f);
        EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {-2.0f, -1.0f, 0.0f})), glm::vec4(0, 0, 0, 1), 0.01f)
            << "beside the box";
    }
}

TEST_F(GlRendererTest, WithoutSkyMaterialTheBackgroundIsTheFogColour) {
    RenderSettings::SetFogColor({0.3f, 0.5f, 0.7f, 1});
    MakeCamera({0, 0, 0}, {0, 0, 1});
    const PixelBuffer pixels = Frame();
    // Two opposite corners and the centre show that the colour fills the window, not just a part
    // of it.
    for (const glm::ivec2 p :
         {glm::ivec2(0, 0), glm::ivec2(Width / 2, Height / 2), glm::ivec2(Width - 1, Height - 1)})
        EXPECT_COLOR_NEAR(pixels.ColorAt(p.x, p.y), glm::vec4(0.3f, 0.5f, 0.7f, 1), 0.01f);
}

TEST_F(GlRendererTest, SkyRunsFromTheFogColourAtTheHorizonToTheSkyColourOverhead) {
    const glm::vec4 horizon(0.8f, 0.8f, 0.7f, 1), zenith(0.1f, 0.3f, 0.9f, 1);
    RenderSettings::SetFogColor(horizon);
    Material* sky = MakeMaterial(zenith, "Skybox/Gradient");
    RenderSettings::SetSkybox(sky);
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});

    // The colour changes evenly with the angle above the horizon. At the top edge 30° of 90° is a
    // third, so red is 0.8 - 0.7 / 3, about 0.57, and blue 0.7 + 0.2 / 3, about 0.77. Below the
    // horizon the colour no longer changes.
    PixelBuffer pixels = Frame();
    EXPECT_COLOR_NEAR(pixels.ColorAt(Width / 2, Height / 2), horizon, 0.02f) << "level view, centre";
    EXPECT_COLOR_NEAR(pixels.ColorAt(Width / 2, 2), horizon, 0.01f) << "below the horizon";
    // The top edge of a 60° view is 30° up: a third of the way to the zenith.
    EXPECT_COLOR_NEAR(pixels.ColorAt(Width / 2, Height - 1), horizon + (zenith - horizon) / 3.0f, 0.03f)
        << "top edge";

    // Turning the same camera between frames must turn the sky with it; straight up, the blend has
    // run its full length.
    camera->GetTransform().LookAt({0, 1, 0});
    pixels = Frame();
    EXPECT_COLOR_NEAR(pixels.ColorAt(Width / 2, Height / 2), zenith, 0.02f) << "looking straight up";
}

struct FogCase {
    const char* what;
    bool fog;
    FogMode mode;
    float density;
    float distance;        // to the face the centre pixel sees
    float objectFraction;  // how much of the box's colour still shows
};

TEST_F(GlRendererTest, FogBlendsLitSurfacesTowardsTheFogColourWithDistance) {
    const glm::vec4 fogColor(0.9f, 0.9f, 0.9f, 1), boxColor(0.1f, 0.4f, 0.2f, 1);
    // The fraction left is (20 - 10) / 20 = 0.5 for linear fog, exp(-0.1 × 10), about 0.37, for
    // exponential, and exp(-(0.05 × 10)²), about 0.78, for the squared mode. At 400 the squared
    // exponent is also 400, and nothing of the box's colour remains.
    const FogCase cases[] = {
        {"no fog", false, FogMode::Linear, 0.0f, 10.0f, 1.0f},
        {"linear 0 to 20, half way", true, FogMode::Linear, 0.0f, 10.0f, 0.5f},
        {"exponential", true, FogMode::Exponential, 0.1f, 10.0f, std::exp(-1.0f)},
        {"exponential squared", true, FogMode::ExponentialSquared, 0.05f, 10.0f, std::exp(-0.25f)},
        {"far away", true, FogMode::ExponentialSquared, 0.05f, 400.0f, 0.0f},
    };
    for (const FogCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        // Full white ambient and no sun: the lit colour is the albedo itself.
        RenderSettings::SetAmbientLight({1, 1, 1, 1});
        RenderSettings::SetFog(c.fog);
        RenderSettings::SetFogMode(c.mode);
        RenderSettings::SetFogDensity(c.density);
        RenderSettings::SetFogStartDistance(0.0f);
        RenderSettings::SetFogEndDistance(20.0f);
        RenderSettings::SetFogColor(fogColor);
        MakeCamera({0, 0, 0}, {0, 0, 1});
        // Size grows with distance, 2 at 10 and 80 at 400, so the box covers the same part of the
        // view and the centre pixel hits it in all rows. Its centre lies half a size further on,
        // which puts the near face exactly at the stated distance.
        const float size = c.distance * 0.2f;
        MakeBox({0, 0, c.distance + size * 0.5f}, glm::vec3(size), MakeMaterial(boxColor, "Standard/Opaque"));

        // Halfway through linear fog, for example, red is 0.9 + (0.1 - 0.9) × 0.5 = 0.5.
        const glm::vec4 expected = fogColor + (boxColor - fogColor) * c.objectFraction;
        EXPECT_COLOR_NEAR(Frame().ColorAt(Width / 2, Height / 2), expected, 0.02f);
    }
}

struct BlendCase {
    const char* what;
    int nearQueue;
    int farQueue;
    glm::vec4 expected;
};

TEST_F(GlRendererTest, SeeThroughObjectsBlendOverWhatIsBehindInQueueOrderThenFarToNear) {
    // Red (near) and green (far), both half see-through, in front of an opaque blue wall.
    const glm::vec4 red(1, 0, 0, 0.5f), green(0, 1, 0, 0.5f);
    // Drawing green first turns the blue wall into (0, 0.5, 0.5), and red over that gives (0.5,
    // 0.25, 0.25). The other way round, red gives (0.5, 0, 0.5) and green over it (0.25, 0.5,
    // 0.25). The result therefore tells which box was drawn last.
    const BlendCase cases[] = {
        {"same queue: the far one first, the near one on top", 3000, 3000, {0.5f, 0.25f, 0.25f, 1}},
        {"queue 3001 after 3000 although it is farther", 3000, 3001, {0.25f, 0.5f, 0.25f, 1}},
        {"a later queue wins over distance the other way round too", 3001, 3000, {0.5f, 0.25f, 0.25f, 1}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        MakeCamera({0, 0, 0}, {0, 0, 1});
        MakeBox({0, 0, 10}, {20, 20, 1}, MakeMaterial({0, 0, 1, 1}, "Unlit/Color"));
        // Both panes are centred on the line of sight, red at z 4 and green at z 6, so the centre
        // pixel looks through the two of them at the wall.
        MakeBox({0, 0, 4}, {2, 2, 0.2f}, MakeMaterial(red, "Unlit/Transparent", c.nearQueue));
        MakeBox({0, 0, 6}, {2, 2, 0.2f}, MakeMaterial(green, "Unlit/Transparent", c.farQueue));
        EXPECT_COLOR_NEAR(Frame().ColorAt(Width / 2, Height / 2), c.expected, 0.02f);
    }
}

TEST_F(GlRendererTest, ARenderersOwnQueueOrdersItsDrawAsAMaterialsQueueWould) {
    // A half see-through red box before an opaque green one, over an opaque blue wall. The green box
    // shares a plain opaque material; a queue of its renderer's own draws it after the see-through
    // world, as the preview's copies are, so nothing veils it.
    struct Case {
        const char* what;
        int rendererQueue;  // 0: none of its own
        glm::vec4 expected;
    };
    // Under the half see-through red, green becomes (0.5, 0.5, 0). Drawn afterwards it must be
    // plain green although it lies farther away, which works only if the see-through box has not
    // blocked it in the depth buffer.
    const Case cases[] = {
        {"in the material's queue: veiled by the see-through box", 0, {0.5f, 0.5f, 0, 1}},
        {"in a queue after the see-through world", 3001, {0, 1, 0, 1}},
        {"a queue of its own back to the shader's", Material::ShaderQueue, {0.5f, 0.5f, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        MakeCamera({0, 0, 0}, {0, 0, 1});
        MakeBox({0, 0, 10}, {20, 20, 1}, MakeMaterial({0, 0, 1, 1}, "Unlit/Color"));
        MakeBox({0, 0, 4}, {2, 2, 0.2f}, MakeMaterial({1, 0, 0, 0.5f}, "Unlit/Transparent"));
        Material* shared = MakeMaterial({0, 1, 0, 1}, "Unlit/Color");
        MeshRenderer* copy = MakeBox({0, 0, 6}, {2, 2, 0.2f}, shared);
        // With 0 the setter is not called at all, which tests a renderer that has no queue of its
        // own. The last row does call it, to return to the shader's queue.
        if (c.rendererQueue) copy->SetRenderQueue(c.rendererQueue);
        EXPECT_COLOR_NEAR(Frame().ColorAt(Width / 2, Height / 2), c.expected, 0.02f);
        // Compares pointers: a queue set on the renderer must not cost it the shared material.
        EXPECT_EQ(copy->DrawnMaterial(), shared) << "no copy of the material";
    }
}

TEST_F(GlRendererTest, OpaqueSurfacesHideSeeThroughOnesBehindThem) {
    MakeCamera({0, 0, 0}, {0, 0, 1});
    // The opaque box is nearer and hides the pane behind it. Any red at the centre would mean the
    // pane was drawn without regard to depth.
    MakeBox({0, 0, 5}, {2, 2, 0.2f}, MakeMaterial({0, 0, 1, 1}, "Unlit/Color"));
    MakeBox({0, 0, 8}, {4, 4, 0.2f}, MakeMaterial({1, 0, 0, 0.5f}, "Unlit/Transparent"));
    const PixelBuffer pixels = Frame();
    EXPECT_COLOR_NEAR(pixels.ColorAt(Width / 2, Height / 2), glm::vec4(0, 0, 1, 1), 0.01f);
}

struct TintCase {
    const char* what;
    glm::vec4 swappedTo;
    const char* shader;
    bool tint;
    glm::vec4 expected;  // over an opaque blue wall
};

TEST_F(GlRendererTest, TintingMaterialsDrawInTheColourOfTheRendererFirstMaterial) {
    const glm::vec4 red(1, 0, 0, 1);
    // Red times (0.5, 1, 1) is (0.5, 0, 0). At half alpha the tinted red mixes evenly with the
    // blue wall to (0.5, 0, 0.5). Without the tint flag the new material's green is drawn as it
    // is.
    const TintCase cases[] = {
        {"white tinting material: still red", {1, 1, 1, 1}, "Unlit/Color", true, {1, 0, 0, 1}},
        {"a tinting colour multiplies", {0.5f, 1, 1, 1}, "Unlit/Color", true, {0.5f, 0, 0, 1}},
        {"see-through tinting material blends the renderer's colour",
         {1, 1, 1, 0.5f},
         "Unlit/Transparent",
         true,
         {0.5f, 0, 0.5f, 1}},
        {"a plain material draws its own colour", {0, 1, 0, 1}, "Unlit/Color", false, {0, 1, 0, 1}},
    };
    for (const TintCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        MakeCamera({0, 0, 0}, {0, 0, 1});
        MakeBox({0, 0, 10}, {20, 20, 1}, MakeMaterial({0, 0, 1, 1}, "Unlit/Color"));
        // The material given first fixes the renderer's own colour, so red has to be set before
        // the swap below.
        MeshRenderer* box = MakeBox({0, 0, 5}, {2, 2, 0.2f}, MakeMaterial(red, "Unlit/Color"));
        Material* swapped = MakeMaterial(c.swappedTo, c.shader);
        swapped->SetRendererTint(c.tint);
        box->SetMaterial(swapped);
        EXPECT_COLOR_NEAR(Frame().ColorAt(Width / 2, Height / 2), c.expected, 0.02f);
    }
}

TEST_F(GlRendererTest, RenderersSharingATintingMaterialKeepTheirOwnColoursAndCopiesTakeThemAlong) {
    Camera* camera = MakeCamera({0, 0, -8}, {0, 0, 0});
    Material* common = MakeMaterial({1, 1, 1, 1}, "Unlit/Color");
    common->SetRendererTint(true);
    const glm::vec4 red(0.9f, 0.1f, 0.1f, 1), blue(0.1f, 0.3f, 0.9f, 1);
    // Each box gets its own colour first and the white common material afterwards; the tint relies
    // on that order.
    MeshRenderer* hero = MakeBox({-2, 0, 0}, {1, 1, 1}, MakeMaterial(blue, "Unlit/Color"));
    MeshRenderer* enemy = MakeBox({0, 0, 0}, {1, 1, 1}, MakeMaterial(red, "Unlit/Color"));
    hero->SetMaterial(common);
    enemy->SetMaterial(common);
    // The preview copies a real object that already wears the common material.
    MeshRenderer* copy = Instantiate(*enemy);
    copy->GetTransform().SetPosition({2, 0, 0});
    // The copy already wears the common material. Setting it once more must not make white the
    // copy's own colour, so red is still expected.
    copy->SetMaterial(common);

    const PixelBuffer pixels = Frame();
    // The boxes are 1 deep about z 0, hence near faces at z -0.5.
    EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {-2, 0, -0.5f})), blue, 0.02f) << "hero";
    EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {0, 0, -0.5f})), red, 0.02f) << "enemy";
    EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {2, 0, -0.5f})), red, 0.02f) << "the enemy's copy";
}

struct CasterCase {
    const char* what;
    const char* shader;
    int queue;  // 0: the shader's own
    float alpha;
    bool casts;
    bool queueOnRenderer = false;  // the queue is the renderer's own, over the shared material
};

TEST_F(GlRendererTest, ObjectsShadowWhatIsBelowThemFromTheSun) {
    const CasterCase cases[] = {
        {"an opaque box", "Standard/Opaque", 0, 1.0f, true},
        // The preview's copies: opaque, drawn after the see-through world so they show over it.
        {"an opaque box drawn after the see-through ones", "Standard/Opaque", 3001, 1.0f, true},
        {"an opaque box drawn after them by its renderer's queue", "Standard/Opaque", 3001, 1.0f, true, true},
        {"a see-through box", "Standard/Transparent", 0, 0.4f, false},
    };
    for (const CasterCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
        // The line of sight to the origin passes the box's near side at a height of about 0.4, far
        // below its underside at 2.5, so the camera sees the ground under the box and not the box.
        Camera* camera = MakeCamera({0, 6, -12}, {0, 0, 0});
        // A sun straight overhead puts the shadow directly below the box, x and z from -0.75 to
        // 0.75. The origin lies inside it and the point at x 4 well outside.
        MakeSun({0, -1, 0}, {0.6f, 0.6f, 0.6f, 1});
        engine::GameObject* ground = GameObject::Create("Ground");
        auto* plane = ground->AddComponent<MeshRenderer>();
        plane->SetShape(PrimitiveType::Plane);
        plane->SetSize({20, 1, 20});
        plane->SetMaterial(MakeMaterial({1, 1, 1, 1}, "Standard/Opaque"));
        Material* material = MakeMaterial({1, 1, 1, c.alpha}, c.shader);
        // The queue goes to the material or to the renderer, not to both, so each way is tested by
        // itself. 0 leaves the shader's queue in force.
        if (c.queue && !c.queueOnRenderer) material->SetRenderQueue(c.queue);
        MeshRenderer* box = MakeBox({0, 3, 0}, {1.5f, 1, 1.5f}, material);
        if (c.queue && c.queueOnRenderer) box->SetRenderQueue(c.queue);

        const PixelBuffer pixels = Frame();
        // The plane faces straight up into the sun: lit it is 0.2 + 0.6 (plus a faint highlight).
        const glm::vec4 under = At(pixels, PixelOf(*camera, {0, 0, 0}));
        // In shadow the white ground keeps just its ambient 0.2. A box that casts nothing leaves
        // it near 0.8, so 0.75 separates the two clearly.
        if (c.casts)
            EXPECT_COLOR_NEAR(under, glm::vec4(0.2f, 0.2f, 0.2f, 1), 0.02f) << "under the box";
        else
            EXPECT_GT(under.r, 0.75f) << "under the box: " << gltest::Describe(under);
        const glm::vec4 open = At(pixels, PixelOf(*camera, {4, 0, 0}));
        EXPECT_GT(open.r, 0.75f) << "in the open: " << gltest::Describe(open);
    }
}

TEST_F(GlRendererTest, ACasterOutOfViewStillShadowsTheGroundInView) {
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    // The camera looks about 27° down. Half of its 60° view reaches about 3° above level, while
    // the box, 8 higher and 12 away, stands some 34° up and so outside the picture.
    Camera* camera = MakeCamera({0, 6, -12}, {0, 0, 0});
    MakeSun({0, -1, 0}, {0.6f, 0.6f, 0.6f, 1});
    engine::GameObject* ground = GameObject::Create("Ground");
    auto* plane = ground->AddComponent<MeshRenderer>();
    plane->SetShape(PrimitiveType::Plane);
    plane->SetSize({20, 1, 20});
    plane->SetMaterial(MakeMaterial({1, 1, 1, 1}, "Standard/Opaque"));
    // High above the top of the view: only its shadow is seen.
    MakeBox({0, 14, 0}, {2, 1, 2}, MakeMaterial({1, 0, 0, 1}, "Standard/Opaque"));

    const PixelBuffer pixels = Frame();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const glm::vec4 c = At(pixels, {x, y});
            ASSERT_FALSE(c.r > 0.5f && c.g < 0.2f) << "the box itself is drawn at " << x << ", " << y;
        }
    // The box is 2 wide and directly overhead, so its shadow covers the origin although the box
    // itself is out of view. Dropping objects outside the camera's view from the shadow pass would
    // light this pixel.
    EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {0, 0, 0})), glm::vec4(0.2f, 0.2f, 0.2f, 1), 0.02f)
        << "under the box";
    EXPECT_GT(At(pixels, PixelOf(*camera, {4, 0, 0})).r, 0.75f) << "in the open";
}

TEST_F(GlRendererTest, TrailsAreRibbonsThroughTheirPointsAndParticlesGlowAdditively) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
    MakeBox({0, 0, 20}, {40, 40, 1}, MakeMaterial({0, 0, 0.5f, 1}, "Unlit/Color"));

    GameObject* trailObject = GameObject::Create("Trail");
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    // Otherwise the object's own position would be recorded as a third point and bend the ribbon.
    trail->SetEmitting(false);
    // Equal widths make a band of constant height: 0.6 about y 1 covers y 0.7 to 1.3, so the probe
    // at 1.6 sees the wall.
    trail->SetStartWidth(0.6f);
    trail->SetEndWidth(0.6f);
    trail->SetMaterial(MakeMaterial({1, 1, 0, 1}, "Unlit/Transparent"));
    trail->AddPosition({-3, 1, 10});
    trail->AddPosition({3, 1, 10});

    GameObject* sparkObject = GameObject::Create("Spark");
    sparkObject->GetTransform().SetPosition({0, -1, 10});
    auto* spark = sparkObject->AddComponent<ParticleSystem>();
    // One motionless particle of size 1 stays centred on the probe at y -1. Its red is added to
    // the wall's (0, 0, 0.5), giving (1, 0, 0.5); ordinary blending would have lost the blue.
    spark->SetPlayOnAwake(false);
    spark->SetStartSpeed(0.0f);
    spark->SetStartSize(1.0f);
    spark->SetStartLifetime(10.0f);
    spark->SetStartColor({1, 0, 0, 1});
    spark->SetMaterial(MakeMaterial({1, 1, 1, 1}, "Particles/Additive"));
    spark->Emit(1);

    const PixelBuffer pixels = Frame();
    EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {0, 1, 10})), glm::vec4(1, 1, 0, 1), 0.01f)
        << "on the trail";
    EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {0, 1.6f, 10})), glm::vec4(0, 0, 0.5f, 1), 0.01f)
        << "above the trail";
    EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {0, -1, 10})), glm::vec4(1, 0, 0.5f, 1), 0.02f)
        << "the spark's middle adds its red to the wall";
}

TEST_F(GlRendererTest, RenderScaleSetsTheScenePictureSizeAndThePictureStillFillsTheWindow) {
    auto* pipeline = Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
    ASSERT_NE(pipeline, nullptr);
    Camera* camera = MakeCamera({0, 0, -6}, {0, 0, 0});
    MakeBox({1.5f, 1, 0}, {1, 1, 1}, MakeMaterial({0.2f, 0.9f, 0.4f, 1}, "Unlit/Color"));
    // There is no Restart here on purpose of the check: the same renderer has to take up a new
    // scale between frames. The scene's size goes from 80 × 60 through 160 × 120 to 320 × 240,
    // while the picture read back keeps the window's size and the box its place.
    for (const float scale : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        pipeline->SetRenderScale(scale);
        const PixelBuffer pixels = Frame();
        EXPECT_EQ(renderer->SceneSize(), glm::ivec2(glm::vec2(Width, Height) * scale));
        EXPECT_EQ(pixels.width, Width);
        EXPECT_EQ(pixels.height, Height);
        EXPECT_COLOR_NEAR(At(pixels, PixelOf(*camera, {1.5f, 1, -0.5f})), glm::vec4(0.2f, 0.9f, 0.4f, 1),
                          0.01f);
    }
}

struct PostCase {
    const char* what;
    PostProcessValues values;
    glm::vec4 picture;
    glm::vec4 centre;
    glm::vec4 corner;
};

// Rows built with this change one value at a time from the neutral 0, 1, 1, white, 0, so a failure
// points to a single effect.
PostProcessValues With(float exposure, float contrast, float saturation, glm::vec4 tint, float vignette) {
    PostProcessValues v;
    v.exposure = exposure;
    v.contrast = contrast;
    v.saturation = saturation;
    v.tint = tint;
    v.vignetteIntensity = vignette;
    return v;
}

TEST_F(GlRendererTest, PostProcessingOfTheVolumesChangesTheWholePicture) {
    const glm::vec4 white(1);
    // The weighted sum is about 0.33, dominated by green's weight although red is the brightest
    // channel.
    const float gray = 0.2126f * 0.8f + 0.7152f * 0.2f + 0.0722f * 0.2f;
    const PostCase cases[] = {
        {"neutral", {}, {0.3f, 0.5f, 0.7f, 1}, {0.3f, 0.5f, 0.7f, 1}, {0.3f, 0.5f, 0.7f, 1}},
        {"one stop up doubles",
         With(1, 1, 1, white, 0),
         {0.2f, 0.1f, 0.05f, 1},
         {0.4f, 0.2f, 0.1f, 1},
         {0.4f, 0.2f, 0.1f, 1}},
        {"contrast 2 about mid gray",
         With(0, 2, 1, white, 0),
         {0.75f, 0.25f, 0.5f, 1},
         {1, 0, 0.5f, 1},
         {1, 0, 0.5f, 1}},
        {"saturation 0 leaves the luminance",
         With(0, 1, 0, white, 0),
         {0.8f, 0.2f, 0.2f, 1},
         {gray, gray, gray, 1},
         {gray, gray, gray, 1}},
        {"tint multiplies", With(0, 1, 1, {1, 0.5f, 0, 1}, 0), white, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}},
        {"full vignette blackens the corners only", With(0, 1, 1, white, 1), white, white, {0, 0, 0, 1}},
    };
    // One stop multiplies by 2, so 0.2 becomes 0.4. Contrast 2 doubles the distance from 0.5: 0.75
    // goes to 1, 0.25 to 0, and 0.5 stays. All effects but the vignette treat centre and corner
    // alike.
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Restart()) return;
        // Set after Restart, whose SetUp makes the fog colour black.
        RenderSettings::SetFogColor(c.picture);  // with no camera and no sky, the picture is this colour
        VolumeProfile profile;
        profile.SetValues(c.values);
        auto* volume = GameObject::Create("Volume")->AddComponent<Volume>();
        volume->SetProfile(&profile);
        const PixelBuffer pixels = Frame();
        EXPECT_COLOR_NEAR(pixels.ColorAt(Width / 2, Height / 2), c.centre, 0.02f) << "centre";
        // The corner pixel is the farthest from the middle, where a full vignette reaches black.
        EXPECT_COLOR_NEAR(pixels.ColorAt(0, 0), c.corner, 0.03f) << "corner";
    }
}

TEST_F(GlRendererTest, FramesWhileAScenesLoadIsUnderwayAreHeldBackAfterTheFirstPicture) {
    testing_support::TestAssets files;
    files.Write("scenes/Level.json", R"({"objects": [{"name": "Level"}]})");
    // The background colour marks the frame: a changed colour in the picture read back proves that
    // a later frame was really drawn.
    RenderSettings::SetFogColor({0.2f, 0.4f, 0.6f, 1});
    // The first frame is drawn even with a load underway, so a window never starts empty.
    auto first = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Steps the world directly instead of calling Frame, so that Held can be asked before the
    // pixels are read.
    world->Step(1);
    EXPECT_FALSE(renderer->Held());
    EXPECT_COLOR_NEAR(renderer->ReadPixels().ColorAt(Width / 2, Height / 2), glm::vec4(0.2f, 0.4f, 0.6f, 1),
                      0.02f);
    // The asynchronous load shows its progress for a frame, then goes live at that frame's end.
    RenderSettings::SetFogColor({0.9f, 0.1f, 0.1f, 1});
    world->Step(1);
    EXPECT_TRUE(renderer->Held()) << "the level is still on its way";
    world->Step(1);
    // Frame by frame: the first is drawn, the second is held, the load ends with it, and the third
    // is drawn with the new colour.
    ASSERT_TRUE(first->IsDone());
    EXPECT_FALSE(renderer->Held()) << "the frame after the load is drawn";
    EXPECT_COLOR_NEAR(renderer->ReadPixels().ColorAt(Width / 2, Height / 2), glm::vec4(0.9f, 0.1f, 0.1f, 1),
                      0.02f);
    // A later load holds frames back as well until it is in, then drawing goes on.
    auto second = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // The exception for the first picture is used up by now, so this load's very first frame is
    // held.
    world->Step(1);
    EXPECT_TRUE(renderer->Held());
    world->Step(2);
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(renderer->Held());
}

TEST_F(GlRendererTest, DrawnStraightIntoTheWindowEachSurfaceIsGradedAsTheWholePictureWouldBe) {
    // At render scale 2 the picture goes through post-processing, at 1 each surface grades itself;
    // inside every surface (away from edges, which the larger picture smooths) they must agree.
    struct Look {
        const char* what;
        PostProcessValues values;
    };
    const Look looks[] = {
        {"neutral", {}},
        {"brighter, more contrast, less saturated, warm, vignetted",
         With(0.4f, 1.25f, 0.6f, {1, 0.92f, 0.8f, 1}, 0.6f)},
        {"darker, flat, saturated, cold", With(-0.5f, 0.7f, 1.5f, {0.8f, 0.9f, 1, 1}, 0.2f)},
    };
    std::unique_ptr<VolumeProfile> profile;
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        // Index 0 is the picture drawn straight into the window, index 1 the one that went through
        // post-processing.
        PixelBuffer pictures[2];
        for (int i = 0; i < 2; ++i) {
            if (!Restart()) return;
            BuildGradedScene(look.values, profile);
            auto* pipeline =
                Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
            ASSERT_NE(pipeline, nullptr);
            // One sample a pixel keeps edge smoothing out of the comparison in both pictures.
            pipeline->SetMsaaSampleCount(1);
            pipeline->SetRenderScale(i == 0 ? 1.0f : 2.0f);
            pictures[i] = Frame();
            // Proves the two paths differ in the size of the scene's picture: 160 × 120 at first,
            // then 320 × 240.
            EXPECT_EQ(renderer->SceneSize(), glm::ivec2(Width, Height) * (i + 1));
        }
        int differing = 0, compared = 0;
        // The outermost pixels are left out because the edge check reads all four neighbours.
        for (int y = 1; y + 1 < Height; ++y)
            for (int x = 1; x + 1 < Width; ++x) {
                // Only where the larger picture is smooth: no edge within a pixel.
                const glm::vec4 c = pictures[1].ColorAt(x, y);
                // A neighbour differing by more than 0.04 in a channel marks an edge, where the
                // two sizes may rightly disagree. Gentle changes such as the sky's gradient stay
                // below that and are compared.
                bool edge = false;
                for (const glm::ivec2 d :
                     {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)})
                    edge = edge || !gltest::Near(pictures[1].ColorAt(x + d.x, y + d.y), c, 0.04f);
                if (edge) continue;
                ++compared;
                if (!gltest::Near(pictures[0].ColorAt(x, y), c, 0.025f)) {
                    // Reports the first three differing pixels in detail, while the increment
                    // still counts the rest.
                    if (differing++ < 3)
                        ADD_FAILURE()
                            << "at " << x << ", " << y << ": " << gltest::Describe(pictures[0].ColorAt(x, y))
                            << " in the window, " << gltest::Describe(c) << " post-processed";
                }
            }
        // At least 14400 of the 18644 inner pixels must have been compared, so the test cannot
        // pass by taking nearly everything for an edge.
        EXPECT_GT(compared, Width * Height * 3 / 4);
        EXPECT_EQ(differing, 0);
    }
}

namespace {

/// How far the rows a white slab's top edge covers, column by column, stray from the straight line
/// the edge is: the largest difference in pixels. One sample a pixel steps a whole pixel at a time.
float EdgeStray(const PixelBuffer& pixels) {
    std::vector<double> heights;
    // Leaves out 20 columns on either side; a window 160 wide gives 120 heights.
    for (int x = 20; x < pixels.width - 20; ++x) {
        double covered = 0;
        // White on black, a column's red values add up to the rows covered, fractions included: 60
        // full rows and one pixel at a quarter give 60.25.
        for (int y = 0; y < pixels.height; ++y) covered += pixels.ColorAt(x, y).r;
        heights.push_back(covered);
    }
    // The least-squares line through the heights.
    const double n = static_cast<double>(heights.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < heights.size(); ++i) {
        const double x = static_cast<double>(i);
        sx += x;
        sy += heights[i];
        sxx += x * x;
        sxy += x * heights[i];
    }
    // The divisor is zero for fewer than two columns, so the picture has to be at least 42 pixels
    // wide.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - slope * sx) / n;
    // An edge climbing in whole rows strays about half a row from its line; partly covered pixels
    // bring the heights closer to it.
    double stray = 0;
    for (size_t i = 0; i < heights.size(); ++i)
        stray = std::max(stray, std::abs(heights[i] - (offset + slope * static_cast<double>(i))));
    return static_cast<float>(stray);
}

}  // namespace

TEST_F(GlRendererTest, SeveralSamplesAPixelSmoothTheEdgesAtEveryRenderScale) {
    for (const float scale : {1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        // The first entry is for one sample, the second for four.
        float stray[2] = {};
        for (int i = 0; i < 2; ++i) {
            const int samples = i == 0 ? 1 : 4;
            if (!Restart()) return;
            auto* pipeline =
                Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
            ASSERT_NE(pipeline, nullptr);
            pipeline->SetRenderScale(scale);
            pipeline->SetMsaaSampleCount(samples);
            MakeCamera({0, 0, -6}, {0, 0, 0});
            // A white slab filling the lower half, its top edge tilted a few degrees.
            MeshRenderer* slab =
                MakeBox({0, -3, 0}, {20, 6, 0.1f}, MakeMaterial({1, 1, 1, 1}, "Unlit/Color"));
            // The slab is wider than the view and its top edge passes almost through the middle of
            // the picture. At 4° the edge climbs about 8 rows over the 120 measured columns,
            // enough steps for the stray to show.
            slab->GetTransform().SetEulerAngles({0, 0, 4});
            const PixelBuffer pixels = Frame();
            stray[i] = EdgeStray(pixels);
            // At other scales the picture is resized to the window, which can mix colours along
            // the edge even with one sample, so the count of in-between pixels means something
            // only here.
            if (scale == 1.0f) {
                // One sample a pixel at the window's size: every pixel is the slab's or the background's.
                int between = 0;
                for (int y = 0; y < Height; ++y)
                    for (int x = 0; x < Width; ++x) {
                        const float r = pixels.ColorAt(x, y).r;
                        between += r > 0.1f && r < 0.9f ? 1 : 0;
                    }
                if (samples == 1)
                    EXPECT_EQ(between, 0);
                else
                    EXPECT_GT(between, Width / 2) << "the edge's pixels are partly covered";
            }
        }
        // Compares the two counts with each other, and the next check sets a fixed limit: if one
        // sample strays 0.5 px, four must stay below 0.3.
        EXPECT_LT(stray[1], stray[0] * 0.6f) << "one sample strays " << stray[0] << " px, four " << stray[1];
        EXPECT_LT(stray[1], 0.3f);
    }
}

}  // namespace

namespace {

// The largest difference of a channel between two pixels of a picture.
int ChannelDifference(const PixelBuffer& a, int ax, int ay, const PixelBuffer& b, int bx, int by) {
    int worst = 0;
    // Alpha, the fourth byte of a pixel, is left out.
    for (size_t channel = 0; channel < 3; ++channel) {
        const auto at = [&](const PixelBuffer& p, int x, int y) {
            // Four bytes a pixel, row after row: in a picture 480 wide, red of pixel (2, 1) is
            // byte (480 + 2) × 4 = 1928.
            return int(
                p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4 +
                       channel]);
        };
        worst = std::max(worst, std::abs(at(a, ax, ay) - at(b, bx, by)));
    }
    return worst;
}

TEST_F(GlRendererTest, RoundShapesSeenSmallLookAsTheyDoDrawnFine) {
    // Limbs and heads from a step away to twenty metres off, sunlit on a floor, while the camera
    // walks and turns in small steps. Drawn with coarse meshes where they are a few pixels across,
    // their outlines stay within half a pixel of the fine ones': a pixel can change from the floor
    // to the shape only where the fine picture itself changes there, and elsewhere the shading over
    // fewer facets differs by a few levels at most.
    const glm::ivec2 screens[] = {{480, 270}, {270, 480}};
    for (const glm::ivec2 screen : screens) {
        SCOPED_TRACE(screen.x > screen.y ? "16:9" : "9:16");
        // Index 0 collects the pictures with meshes chosen by size, index 1 those drawn fine, one
        // for each camera step.
        std::vector<PixelBuffer> pictures[2];
        for (int fine = 0; fine < 2; ++fine) {
            // SetUp opens the window at this size, so it must be set before Restart.
            windowSize = screen;
            if (!Restart()) return;
            RenderSettings::SetAmbientLight({0.25f, 0.25f, 0.3f, 1});
            MakeSun({0.4f, -0.8f, 0.45f}, {0.8f, 0.75f, 0.7f, 1});
            Material* floor = MakeMaterial({0.55f, 0.7f, 0.45f, 1}, "Standard/Opaque");
            Material* body = MakeMaterial({0.8f, 0.35f, 0.3f, 1}, "Standard/Opaque");
            MakeBox({0, -0.25f, 10}, {30, 0.5f, 40}, floor);
            for (int i = 0; i < 24; ++i) {
                GameObject* object = GameObject::Create("Shape");
                // Depth runs from 1.5 to 19.9 in steps of 0.8, so the shapes go from large to a
                // few pixels across. The sideways offset cycles through five columns from -1.2 to
                // 1.2 to keep them from hiding one another.
                const float z = 1.5f + static_cast<float>(i) * 0.8f;
                const float x = static_cast<float>(i % 5 - 2) * 0.6f;
                auto* shape = object->AddComponent<MeshRenderer>();
                shape->SetMaterial(body);
                // Every third shape is a sphere, which makes 8 spheres and 16 capsules with radii
                // of 0.06 and 0.07.
                if (i % 3 == 0) {
                    shape->SetShape(PrimitiveType::Sphere);
                    shape->SetRadius(0.12f);
                    object->GetTransform().SetPosition({x, 0.3f, z});
                } else {
                    shape->SetShape(PrimitiveType::Capsule);
                    shape->SetRadius(0.05f + 0.01f * static_cast<float>(i % 3));
                    shape->SetHeight(0.45f);
                    object->GetTransform().SetPosition({x, 0.3f, z});
                    // Tilts vary from shape to shape but follow from the index, for example 2 × 23
                    // % 50 - 25 = 21°, so both passes build exactly the same scene.
                    object->GetTransform().SetEulerAngles(
                        {static_cast<float>(i * 23 % 50) - 25.0f, 0.0f, 10.0f});
                }
                // The same shape given as a mesh of its own is drawn fine wherever it is seen.
                if (fine) shape->SetMesh(std::make_shared<Mesh>(shape->GetMesh()));
            }
            Camera* camera = MakeCamera({0.0f, 1.6f, -1.5f}, {0.0f, 0.2f, 8.0f});
            for (int step = 0; step < 5; ++step) {
                // The offset is taken from the start and not from the previous step, so step 4 is
                // at (0.28, 0.08, 0.6) in both passes and matching pictures share one viewpoint.
                const glm::vec3 along(0.07f * static_cast<float>(step), 0.02f * static_cast<float>(step),
                                      0.15f * static_cast<float>(step));
                camera->GetTransform().SetPosition(glm::vec3(0.0f, 1.6f, -1.5f) + along);
                camera->GetTransform().LookAt(glm::vec3(0.3f * static_cast<float>(step), 0.2f, 8.0f));
                pictures[fine].push_back(Frame());
            }
        }
        int changed = 0;
        for (size_t step = 0; step < pictures[0].size(); ++step) {
            const PixelBuffer& coarse = pictures[0][step];
            const PixelBuffer& fine = pictures[1][step];
            // The border is left out because the outline check looks at all eight neighbours.
            for (int y = 1; y + 1 < fine.height; ++y)
                for (int x = 1; x + 1 < fine.width; ++x) {
                    const int d = ChannelDifference(coarse, x, y, fine, x, y);
                    if (d > 0) ++changed;
                    // Up to 8 levels of 255 pass anywhere as a difference in shading.
                    if (d <= 8) continue;
                    int edge = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            edge = std::max(edge, ChannelDifference(fine, x + dx, y + dy, fine, x, y));
                    // A larger change is allowed only beside an outline in the fine picture: a
                    // pixel changed by 60 levels needs a neighbour there that differs from it by
                    // at least 30. This is what limits the outline's shift to about half a pixel.
                    ASSERT_GE(edge * 2, d) << "step " << step << ", pixel (" << x << ", " << y
                                           << ") changed by " << d << " away from any outline";
                }
        }
        // The far shapes were drawn coarse: otherwise this compares a picture with itself.
        EXPECT_GT(changed, 0);
    }
}

}  // namespace

namespace {

struct BackgroundCase {
    const char* what;
    PrimitiveType floor;
    glm::vec3 eye;
    glm::vec3 target;
    float roll;  // degrees about the line of sight
    bool wall;   // a wall beside the camera filling a side of the picture
};

TEST_F(GlRendererTest, TheSkyIsLeftOutOnlyWhereAFloorOrWallHidesItAndNoPixelKeepsTheFrameBefore) {
    // Before each picture the whole window is painted magenta; a pixel left undrawn would keep it.
    const BackgroundCase cases[] = {
        {"over a floor box to the horizon", PrimitiveType::Box, {0, 1.5f, -8}, {0, 0.5f, 10}, 0, false},
        {"over a floor plane to the horizon", PrimitiveType::Plane, {0, 1.5f, -8}, {0, 0.5f, 10}, 0, false},
        {"upside down", PrimitiveType::Box, {0, 1.5f, -8}, {0, 0.5f, 10}, 180, false},
        {"on its side", PrimitiveType::Plane, {0, 1.5f, -8}, {0, 0.5f, 10}, 90, false},
        {"steeply down", PrimitiveType::Box, {0, 6, -3}, {0, 0, 0}, 0, false},
        {"from under a floor box", PrimitiveType::Box, {0, -3, -8}, {0, -1, 10}, 0, false},
        {"from under a floor plane", PrimitiveType::Plane, {0, -3, -8}, {0, 1, 10}, 0, false},
        {"beside a wall", PrimitiveType::Box, {3.2f, 1.5f, -8}, {3.5f, 2.0f, 10}, 0, true},
    };
    const glm::ivec2 screens[] = {{480, 270}, {270, 480}};
    for (const BackgroundCase& c : cases) {
        for (const glm::ivec2 screen : screens) {
            SCOPED_TRACE(std::string(c.what) + (screen.x > screen.y ? ", 16:9" : ", 9:16"));
            // Set ahead of Restart, which opens the new window at this size.
            windowSize = screen;
            if (!Restart()) return;
            RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.3f, 1});
            RenderSettings::SetFogColor({0.7f, 0.75f, 0.8f, 1});
            RenderSettings::SetSkybox(MakeMaterial({0.2f, 0.4f, 0.9f, 1}, "Skybox/Gradient"));
            MakeSun({0.3f, -0.8f, 0.5f});
            Material* ground = MakeMaterial({0.4f, 0.6f, 0.3f, 1}, "Standard/Opaque");
            auto* floor = GameObject::Create("Floor")->AddComponent<MeshRenderer>();
            floor->SetShape(c.floor);
            floor->SetSize({40, c.floor == PrimitiveType::Box ? 0.5f : 1.0f, 40});
            floor->SetMaterial(ground);
            // The box is 0.5 thick and lowered by 0.25, so its top lies at y 0, level with the
            // plane. Cameras therefore stand at the same height above either kind of floor.
            floor->GetTransform().SetPosition({0, c.floor == PrimitiveType::Box ? -0.25f : 0.0f, 0});
            // The wall's near side is at x 4.75. The camera starts at x 3.2 and drifts by at most
            // 0.75, so it stays in front of the wall.
            if (c.wall) MakeBox({5, 5, 0}, {0.5f, 10, 40}, ground);
            Camera* camera = MakeCamera(c.eye, c.target);
            // As a child of the camera, the magenta box moves and turns with it through all the
            // steps.
            MeshRenderer* paint = MakeBox({0, 0, 1}, {40, 40, 0.01f},
                                          MakeMaterial({1, 0, 1, 1}, "Unlit/Color"), &camera->GetTransform());
            for (int step = 0; step < 6; ++step) {
                // The last step is (0.75, 0.5, 2) from the start. The target moves half as far, so
                // the direction of view changes as well as the position.
                const glm::vec3 along = glm::vec3(0.15f, 0.1f, 0.4f) * static_cast<float>(step);
                camera->GetTransform().SetPosition(c.eye + along);
                camera->GetTransform().LookAt(c.target + along * 0.5f);
                Transform& t = camera->GetTransform();
                // Multiplying on the right turns the camera about its own line of sight. LookAt
                // has just set the rotation anew, so rolls do not add up: the upside-down case
                // runs from 180° to 195° in steps of 3°.
                t.SetRotation(t.Rotation() *
                              glm::angleAxis(glm::radians(c.roll + 3.0f * static_cast<float>(step)),
                                             glm::vec3(0, 0, 1)));
                // Two frames from one viewpoint: the first is drawn with the paint and its pixels
                // are ignored, the second without it. Magenta in the second can then only be left
                // over from before.
                paint->GetGameObject().SetActive(true);
                Frame();
                paint->GetGameObject().SetActive(false);
                const PixelBuffer picture = Frame();
                int undrawn = 0;
                glm::ivec2 first(-1);
                for (int y = 0; y < picture.height; ++y)
                    for (int x = 0; x < picture.width; ++x) {
                        const glm::vec4 p = picture.ColorAt(x, y);
                        // Nothing else in the scene comes near this colour; the fog has 0.75 green
                        // and the sky 0.4. The thresholds leave room for rounding in the pixels
                        // read back.
                        if (p.r > 0.9f && p.g < 0.1f && p.b > 0.9f) {
                            // Remembers the first hit for the message while the increment goes on
                            // counting.
                            if (undrawn++ == 0) first = {x, y};
                        }
                    }
                EXPECT_EQ(undrawn, 0)
                    << "step " << step << ", first at (" << first.x << ", " << first.y << ")";
            }
        }
    }
}

}  // namespace
