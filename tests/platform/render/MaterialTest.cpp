/*
 * Checks materials and the fixed set of shaders they refer to by name: loading from resources, the
 * render queue rules, cloning, and the messages for bad data. A material takes its queue from its
 * shader until it is given one of its own, and several tests turn on that difference. Tests that
 * load assets make a World first, while plain materials and shader lookups work here without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

TEST(MaterialTest, ProjectMaterialsLoadByResourcePath) {
    World world;
    struct Case {
        const char* path;
        const char* shader;
        int queue;
        float alpha;
        bool tint;  // the common materials stand in for the renderers' own colours
    };
    // Paths leave out the file extension. Two entries share a shader and queue but differ in alpha
    // and tint, so those two values must come from the material's own data.
    const Case cases[] = {
        {"Material/CommonOpaque", "Standard/Opaque", 2000, 1.0f, true},
        {"Material/CommonTransparent", "Standard/Transparent", 3000, 0.35f, true},
        {"Material/Gray", "Standard/Transparent", 3000, 1.0f, false},
        {"Material/Hero", "Standard/Opaque", 2000, 1.0f, false},
    };
    for (const Case& c : cases) {
        Material* m = Assets::Load<Material>(c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->Shader().Name(), c.shader) << c.path;
        EXPECT_EQ(m->RenderQueue(), c.queue) << c.path;
        EXPECT_FLOAT_EQ(m->Color().a, c.alpha) << c.path;
        EXPECT_EQ(m->RendererTint(), c.tint) << c.path;
        // Compares addresses, not contents: loading a path again must hand back the same object,
        // so a change made through one user is seen by the others.
        EXPECT_EQ(Assets::Load<Material>(c.path), m) << "one shared object per path";
    }
}

TEST(MaterialTest, ShadersAreFoundByNameOnly) {
    struct Case {
        const char* name;
        int queue;
        BlendMode blend;
    };
    const Case known[] = {
        {"Standard/Opaque", 2000, BlendMode::Opaque},      {"Standard/Transparent", 3000, BlendMode::Alpha},
        {"Unlit/Color", 2000, BlendMode::Opaque},          {"Unlit/Transparent", 3000, BlendMode::Alpha},
        {"Particles/Additive", 3000, BlendMode::Additive}, {"Skybox/Gradient", 1000, BlendMode::Opaque},
    };
    for (const Case& c : known) {
        const Shader* s = Shader::Find(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->Name(), c.name);
        EXPECT_EQ(s->RenderQueue(), c.queue) << c.name;
        EXPECT_EQ(s->Blend(), c.blend) << c.name;
    }
    // Names must match whole and in the same letter case, so neither the prefix nor the lower-case
    // spelling finds a shader.
    for (const char* unknown : {"", "Standard", "standard/opaque", "Custom/Toon"})
        EXPECT_EQ(Shader::Find(unknown), nullptr) << unknown;

    Material m;
    // The failing call is expected to log, so echo is off just for it and comes back on at once to
    // keep later messages visible.
    Log::SetEcho(false);
    EXPECT_FALSE(m.SetShader("Custom/Toon"));
    Log::SetEcho(true);
    EXPECT_EQ(m.Shader().Name(), "Standard/Opaque") << "an unknown name changes nothing";
    EXPECT_TRUE(m.SetShader("Unlit/Transparent"));
    EXPECT_EQ(m.Shader().Name(), "Unlit/Transparent");
}

TEST(MaterialTest, RenderQueueFollowsTheShaderUntilSetAndAlphaIsTheColoursOwn) {
    Material m;
    EXPECT_EQ(m.RenderQueue(), 2000);
    m.SetShader("Standard/Transparent");
    EXPECT_EQ(m.RenderQueue(), 3000) << "no queue of its own: the shader's";
    m.SetRenderQueue(3001);
    m.SetShader("Standard/Opaque");
    EXPECT_EQ(m.RenderQueue(), 3001) << "an own queue survives a shader change";
    // ShaderQueue clears the material's own queue instead of setting one, so the value follows the
    // current shader again: 3001 gives way to the 2000 of Standard/Opaque.
    m.SetRenderQueue(Material::ShaderQueue);
    EXPECT_EQ(m.RenderQueue(), 2000);
    // Too large a queue is limited to MaxQueue rather than refused.
    m.SetRenderQueue(9000);
    EXPECT_EQ(m.RenderQueue(), Material::MaxQueue);

    m.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // A copy of the colour: changing its alpha does nothing to the material until it is set back.
    glm::vec4 c = m.Color();
    c.a = 0.25f;
    m.SetColor(c);
    EXPECT_EQ(m.Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(m.Shader().Name(), "Standard/Opaque") << "alpha does not pick a shader";
}

TEST(MaterialTest, CloneIsAnIndependentCopy) {
    Material m;
    m.SetName("Gray");
    m.SetShader("Unlit/Color");
    m.SetColor({0.5f, 0.5f, 0.5f, 0.3f});
    // Unlit/Color would give 2000, so finding 2100 in the clone proves that the material's own
    // queue was copied and not worked out again from the shader.
    m.SetRenderQueue(2100);
    m.SetRendererTint(true);
    auto copy = m.Clone();
    EXPECT_EQ(copy->Name(), "Gray (Instance)");
    EXPECT_EQ(copy->Shader().Name(), "Unlit/Color");
    EXPECT_EQ(copy->Color(), m.Color());
    EXPECT_EQ(copy->RenderQueue(), 2100);
    EXPECT_TRUE(copy->RendererTint()) << "a renderer's own copy of a tinting material still tints";
    // Writes to the clone must not reach the source, whose values are checked again below.
    copy->SetColor(glm::vec4(1.0f));
    copy->SetRenderQueue(3001);
    EXPECT_EQ(m.Color(), glm::vec4(0.5f, 0.5f, 0.5f, 0.3f));
    EXPECT_EQ(m.RenderQueue(), 2100);
}

TEST(MaterialTest, BadMaterialDataFailsWithAMessageNamingTheField) {
    testing_support::TestAssets files;
    struct Case {
        const char* fields;
        std::vector<std::string> mentions;
    };
    // An unknown shader name, a wrong type, a colour with three numbers instead of four, and a
    // fraction where an integer is needed. The first case also expects the message to offer a
    // known shader name.
    const Case cases[] = {
        {R"({"_shader": "Custom/Toon"})", {"Bad.json", "_shader", "Custom/Toon", "Standard/Opaque"}},
        {R"({"_shader": 3})", {"_shader", "shader name"}},
        {R"({"_color": [1, 0, 0]})", {"_color"}},
        {R"({"_renderQueue": 2.5})", {"_renderQueue", "whole number"}},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file and then loads it through a World of its own, so no
        // result of an earlier case can be reused.
        files.Write("resources/Material/Bad.json",
                    std::string(R"({"type": "Material", "fields": )") + c.fields + "}");
        World world;
        std::string error;
        EXPECT_EQ(world.GetAssets().LoadObject("Material/Bad", error), nullptr) << c.fields;
        // Looks for fragments only, so the wording of a message may change as long as it still
        // names these parts.
        for (const auto& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << error << "\n  lacks: " << m;
    }
}

}  // namespace
