/*
 * Checks that RendererExtension changes the look of the renderers it is given and of nothing else.
 * All renderers start on one shared material, so a change written straight into it would show on
 * the renderer left out of the list. The tests compare Look snapshots taken from a renderer or
 * from a material.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/RendererExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

using engine::Material;
using engine::Ref;
using engine::Renderer;

// Holds copies, the shader name included, so a Look does not follow later changes to the material.
struct Look {
    glm::vec4 color;
    std::string shader;
    int queue;
};

Look LookOf(const Material& m) {
    return {m.Color(), std::string(m.Shader().Name()), m.RenderQueue()};
}

/// What a renderer draws: its material's colour and shader, in the queue it is drawn in.
Look LookOf(const Renderer& r) {
    // Needs a renderer that has a material, as those from Make do.
    const Material& m = *r.DrawnMaterial();
    return {m.Color(), std::string(m.Shader().Name()), r.RenderQueue()};
}

void ExpectLook(const Look& actual, const Look& expected, const std::string& what) {
    EXPECT_EQ(actual.color, expected.color) << what;
    EXPECT_EQ(actual.shader, expected.shader) << what;
    EXPECT_EQ(actual.queue, expected.queue) << what;
}

struct RendererExtensionTest : ::testing::Test {
    engine::World world;
    Material shared;

    void SetUp() override { shared.SetColor({0.2f, 0.4f, 0.6f, 1.0f}); }

    Renderer* Make(const char* name) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        renderer->SetMaterial(&shared);
        return renderer;
    }
};

TEST_F(RendererExtensionTest, ChangesReachOnlyTheGivenRenderersOwnMaterials) {
    // The colour is set in SetUp; the shader and queue are what a new Material starts with.
    const Look before{{0.2f, 0.4f, 0.6f, 1.0f}, "Standard/Opaque", 2000};
    using Change = std::function<void(const std::vector<Ref<Renderer>>&)>;
    // The queue follows the shader: Standard/Transparent moves it from 2000 to 3000, while an
    // alpha of 0.25 alone changes neither. An unknown shader name leaves the look as it was.
    const struct {
        const char* name;
        Change change;
        Look expected;
    } cases[] = {
        {"alpha",
         [](const auto& r) { RendererExtension::SetAlphaInMaterial(r, 0.25f); },
         {{0.2f, 0.4f, 0.6f, 0.25f}, "Standard/Opaque", 2000}},
        {"render queue",
         [](const auto& r) { RendererExtension::SetRenderQueue(r, 3001); },
         {{0.2f, 0.4f, 0.6f, 1.0f}, "Standard/Opaque", 3001}},
        {"shader",
         [](const auto& r) { RendererExtension::SetShader(r, "Standard/Transparent"); },
         {{0.2f, 0.4f, 0.6f, 1.0f}, "Standard/Transparent", 3000}},
        {"unknown shader", [](const auto& r) { RendererExtension::SetShader(r, "No/Such"); }, before},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so they start from the shared material again. Two are listed to
        // show that the change goes past the first.
        Renderer* first = Make("first");
        Renderer* second = Make("second");
        Renderer* untouched = Make("untouched");

        c.change({first, second});

        ExpectLook(LookOf(*first), c.expected, std::string(c.name) + ": first");
        ExpectLook(LookOf(*second), c.expected, std::string(c.name) + ": second");
        ExpectLook(LookOf(*untouched), before, std::string(c.name) + ": renderer not in the list");
        ExpectLook(LookOf(shared), before, std::string(c.name) + ": shared material");
    }
}

TEST_F(RendererExtensionTest, SetMaterialReplacesAnOwnMaterialToo) {
    Renderer* renderer = Make("renderer");
    const std::vector<Ref<Renderer>> renderers{renderer};
    // Gives the renderer a material of its own, so that SetMaterial has one to replace.
    RendererExtension::SetAlphaInMaterial(renderers, 0.25f);
    Material other;

    RendererExtension::SetMaterial(renderers, &other);

    // If the own material survived, the renderer would still draw that one, with its alpha of
    // 0.25.
    EXPECT_EQ(renderer->DrawnMaterial(), &other);
    EXPECT_EQ(renderer->SharedMaterial(), &other);
    // A change after the replacement must again go to an own material, this time one based on the
    // new shared one.
    RendererExtension::SetAlphaInMaterial(renderers, 0.5f);
    EXPECT_FLOAT_EQ(other.Color().a, 1.0f) << "the new material is shared, and stays as it is";
    EXPECT_FLOAT_EQ(renderer->DrawnMaterial()->Color().a, 0.5f);
}

}  // namespace
