/*
 * Checks mesh renderers and their meshes: which material and queue a renderer draws with, its base
 * colour, its place in the draw list, its bounds and its shapes. A renderer refers to a shared
 * material until GetMaterial is first called, which makes a copy of its own that is drawn from
 * then on; setting a material drops that copy. Since asking for the material changes the renderer,
 * the tests look at HasOwnMaterial, SharedMaterial and DrawnMaterial before they call GetMaterial.
 * Copies made with Instantiate run through most tests, because each piece of state has its own
 * rule for being shared, copied or kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

struct RendererTest : ::testing::Test {
    // Members are initialized in the order they are declared, so the World has to stay above the
    // two materials, which are loaded while the fixture is being built.
    World world;
    Material* opaque = Assets::Load<Material>("Material/CommonOpaque");
    Material* transparent = Assets::Load<Material>("Material/CommonTransparent");

    MeshRenderer* MakeRenderer(const char* name, Material* material) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->SetMaterial(material);
        return r;
    }
};

void ExpectClose(const glm::vec3& actual, const glm::vec3& expected, const std::string& what,
                 float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

TEST_F(RendererTest, OwnMaterialChangesThatRendererOnly) {
    ASSERT_NE(opaque, nullptr);
    MeshRenderer* a = MakeRenderer("A", opaque);
    MeshRenderer* b = MakeRenderer("B", opaque);
    // Taken by value before the own copy is changed, so it can show later that the shared material
    // was left alone.
    const glm::vec4 sharedColor = opaque->Color();

    Material* own = a->GetMaterial();
    EXPECT_NE(own, opaque);
    EXPECT_EQ(a->GetMaterial(), own) << "made once, then reused";
    own->SetColor({1, 0, 0, 0.5f});
    own->SetRenderQueue(3001);

    EXPECT_EQ(a->DrawnMaterial(), own);
    EXPECT_EQ(a->SharedMaterial(), opaque);
    EXPECT_EQ(opaque->Color(), sharedColor);
    EXPECT_EQ(opaque->RenderQueue(), 2000);
    EXPECT_EQ(b->DrawnMaterial(), opaque);
    EXPECT_FALSE(b->HasOwnMaterial());
    // This call makes b's own copy, so it has to come after the check that b has none.
    EXPECT_EQ(b->GetMaterial()->Color(), sharedColor) << "b's own copy starts from the shared values";
}

TEST_F(RendererTest, SetMaterialReplacesSharedAndDropsTheOwnCopy) {
    MeshRenderer* r = MakeRenderer("R", opaque);
    r->GetMaterial()->SetColor({0, 1, 0, 0.2f});

    r->SetMaterial(transparent);
    EXPECT_EQ(r->SharedMaterial(), transparent);
    // Must be checked before the GetMaterial calls below, which make a new copy and would turn the
    // answer to true.
    EXPECT_FALSE(r->HasOwnMaterial());
    EXPECT_EQ(r->DrawnMaterial(), transparent);
    EXPECT_EQ(r->GetMaterial()->Color(), transparent->Color()) << "the next own copy is of the new material";
    EXPECT_EQ(r->GetMaterial()->RenderQueue(), 3000);

    Material* own = r->GetMaterial();
    // The argument is the very copy that SetMaterial normally drops. The renderer has to keep it
    // alive here, or the drawn material would point at a destroyed object.
    r->SetMaterial(own);
    EXPECT_EQ(r->DrawnMaterial(), own) << "making the own material the material changes nothing";

    r->SetMaterial(nullptr);
    EXPECT_EQ(r->DrawnMaterial(), nullptr);
    // Without a shared material to copy from, GetMaterial still returns a usable one, so callers
    // can set a colour without checking for null first.
    EXPECT_EQ(r->GetMaterial()->Shader().Name(), "Standard/Opaque") << "no material: a default own one";
}

TEST_F(RendererTest, CopiesKeepTheSharedMaterialAndCopyTheOwnOne) {
    MeshRenderer* plain = MakeRenderer("Plain", opaque);
    MeshRenderer* tinted = MakeRenderer("Tinted", opaque);
    // The second call below reuses the copy made here, so colour and queue end up in the same
    // material.
    tinted->GetMaterial()->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    tinted->GetMaterial()->SetRenderQueue(3001);

    auto* plainCopy = Instantiate(*plain);
    EXPECT_EQ(plainCopy->SharedMaterial(), opaque);
    EXPECT_FALSE(plainCopy->HasOwnMaterial());

    auto* tintedCopy = Instantiate(*tinted);
    ASSERT_TRUE(tintedCopy->HasOwnMaterial());
    EXPECT_EQ(tintedCopy->SharedMaterial(), opaque);
    // The values are equal but the objects must differ. Otherwise painting the copy, as done
    // below, would repaint the original as well.
    EXPECT_NE(tintedCopy->DrawnMaterial(), tinted->DrawnMaterial());
    EXPECT_EQ(tintedCopy->DrawnMaterial()->Color(), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(tintedCopy->DrawnMaterial()->RenderQueue(), 3001);
    tintedCopy->GetMaterial()->SetColor(glm::vec4(1.0f));
    EXPECT_EQ(tinted->DrawnMaterial()->Color(), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f))
        << "the copy's own material is its own";
}

TEST_F(RendererTest, AQueueOfItsOwnLeavesTheSharedMaterialAndLastsUntilTheMaterialChanges) {
    ASSERT_NE(opaque, nullptr);
    ASSERT_EQ(opaque->RenderQueue(), 2000);
    struct Case {
        const char* what;
        int queue;     // given to a renderer of the shared opaque material
        int expected;  // the queue it is then drawn in
    };
    // ShaderQueue takes the renderer's own queue away again, so the 2000 of the opaque material
    // shows through. A negative number such as -7 ends at the same 2000 and not at 0, while one
    // that is too large stops at MaxQueue.
    const Case cases[] = {
        {"after the see-through world", 3001, 3001},
        {"the shader's again", Material::ShaderQueue, 2000},
        {"clamped above", 9000, Material::MaxQueue},
        {"clamped below", -7, 2000},
    };
    for (const Case& c : cases) {
        MeshRenderer* r = MakeRenderer(c.what, opaque);
        MeshRenderer* other = MakeRenderer("Other", opaque);
        r->SetRenderQueue(c.queue);
        EXPECT_EQ(r->RenderQueue(), c.expected) << c.what;
        EXPECT_FALSE(r->HasOwnMaterial()) << c.what << ": no copy of the material for a queue";
        EXPECT_EQ(r->DrawnMaterial(), opaque) << c.what;
        EXPECT_EQ(opaque->RenderQueue(), 2000) << c.what << ": the shared material keeps its queue";
        EXPECT_EQ(other->RenderQueue(), 2000) << c.what << ": nor does another renderer change";

        // Copied while the renderer has only a queue and no material of its own. After the
        // GetMaterial call below, the copy would get an own material too and the next check would
        // fail.
        auto* copy = Instantiate(*r);
        EXPECT_EQ(copy->RenderQueue(), c.expected) << c.what << ": a copy is drawn in it too";
        EXPECT_FALSE(copy->HasOwnMaterial()) << c.what;

        // From here on the queue lives in the own material. It starts from the renderer's queue,
        // so making the copy does not change the drawing order.
        Material* own = r->GetMaterial();
        EXPECT_EQ(own->RenderQueue(), c.expected) << c.what << ": the own material starts in it";
        own->SetRenderQueue(2400);
        EXPECT_EQ(r->RenderQueue(), 2400) << c.what << ": then the own material's queue is drawn";
        // The own material was just moved to 2400, so getting the expected value back shows that
        // the renderer's setter now writes to that material.
        r->SetRenderQueue(c.queue);
        EXPECT_EQ(own->RenderQueue(), c.expected) << c.what << ": set in the own material once it has one";

        // The queue set on the renderer belonged to the old material's use. It is dropped here, so
        // 3001 does not stay behind and 3000 comes from the new material.
        copy->SetMaterial(transparent);
        EXPECT_EQ(copy->RenderQueue(), 3000) << c.what << ": a new material brings its own queue";
        EXPECT_EQ(copy->GetMaterial()->RenderQueue(), 3000) << c.what;
    }
    // A renderer with no material still answers with a queue and can be given one.
    MeshRenderer* bare = MakeRenderer("Bare", nullptr);
    EXPECT_EQ(bare->RenderQueue(), 2000) << "no material: the default shader's";
    bare->SetRenderQueue(3001);
    EXPECT_EQ(bare->RenderQueue(), 3001);
}

TEST_F(RendererTest, BaseColorIsTheFirstMaterialsAndOutlastsSwapsAndCopies) {
    // The cases depend on the opaque material being a tinting one, which gives white instead of
    // its own colour. Without that, the last case would prove nothing.
    ASSERT_TRUE(opaque && opaque->RendererTint());
    Material blue, red;
    blue.SetColor({0.2f, 0.45f, 0.9f, 1});
    red.SetColor({0.85f, 0.2f, 0.18f, 0.5f});
    const glm::vec4 white(1.0f);
    struct Case {
        const char* what;
        std::vector<Material*> given;  // in order, after the renderer was made without one
        glm::vec4 expected;
    };
    // The first material that is not null settles the base colour for good. Null does not count,
    // so red is taken after it. A tinting material does count, so red after opaque comes too late
    // and white stays.
    const Case cases[] = {
        {"none yet", {}, white},
        {"the material it has", {&blue}, blue.Color()},
        {"kept through the preview's swaps", {&blue, transparent, opaque}, blue.Color()},
        {"a later plain material does not replace it", {&blue, opaque, &red}, blue.Color()},
        {"none first, then the first one set", {nullptr, &red, opaque}, red.Color()},
        {"a tinting first material has no colour to give", {opaque, &red}, white},
    };
    for (const Case& c : cases) {
        auto* r = GameObject::Create(c.what)->AddComponent<MeshRenderer>();
        for (Material* m : c.given) r->SetMaterial(m);
        EXPECT_EQ(r->BaseColor(), c.expected) << c.what;
        // The copy is made while the tinting material is in place, so it can only know the base
        // colour by taking it over, not by reading the current material. The swap also moves the
        // renderer off the local blue and red materials, which go away before the fixture's World
        // does.
        r->SetMaterial(opaque);
        auto* copy = Instantiate(*r);
        copy->SetMaterial(transparent);
        EXPECT_EQ(copy->BaseColor(), c.expected) << c.what << ": a copy made after a swap";
    }
}

TEST_F(RendererTest, RenderersSwitchedOffLeaveTheRestInTheOrderTheyCameOn) {
    // Drawn in the order they came on; the end of a preview takes hundreds out in one frame.
    std::vector<MeshRenderer*> r;
    // Renderers join the list as their objects are made, so it starts as R0 to R7.
    for (int i = 0; i < 8; ++i) r.push_back(MakeRenderer(("R" + std::to_string(i)).c_str(), opaque));
    // Adds a space after each name, which is why the expected strings end in one.
    const auto listed = [] {
        std::string names;
        for (const Renderer* renderer : RenderSystem::Current().Renderers())
            names += renderer->GetGameObject().Name() + " ";
        return names;
    };
    for (int i : {1, 4, 5}) r[static_cast<size_t>(i)]->GetGameObject().SetActive(false);
    // r[6] must not be used after the step below, since its object is gone by then.
    Destroy(&r[6]->GetGameObject());
    world.Step();
    EXPECT_EQ(listed(), "R0 R2 R3 R7 ");
    // A renderer that comes back goes to the end and does not return to its old place, so R4 now
    // follows R7.
    r[4]->GetGameObject().SetActive(true);
    // No step follows, so the list has to be right straight after a change.
    r[0]->SetEnabled(false);
    EXPECT_EQ(listed(), "R2 R3 R7 R4 ");
    // R1 joins behind R4, R4 then leaves and R0 joins last. The three that were never switched off
    // keep their order in front throughout.
    r[1]->GetGameObject().SetActive(true);
    r[4]->GetGameObject().SetActive(false);
    r[0]->SetEnabled(true);
    world.Step();
    EXPECT_EQ(listed(), "R2 R3 R7 R1 R0 ");
}

TEST(RendererDataTest, BaseColorComesFromTheMaterialGivenInData) {
    testing_support::TestAssets files;
    // The prefab names its material in data, with no call to SetMaterial, and that must still
    // count as the first material given.
    files.Write("prefabs/Guard.json", R"({"root": {"id": "g", "name": "Guard", "components": [
        {"type": "MeshRenderer", "fields": {"_material": {"asset": "Material/Red"}}}]}})");
    files.Write("resources/Material/Red.json",
                R"({"type": "Material", "fields": {"_color": [0.9, 0.1, 0.1, 1]}})");
    files.Write("resources/Material/White.json",
                R"({"type": "Material", "fields": {"_color": [1, 1, 1, 1], "_rendererTint": true}})");
    // Made after the files are in place, so that its assets find them.
    World world;
    std::string error;
    GameObject* prefab = world.GetAssets().LoadPrefab("Guard", error);
    ASSERT_NE(prefab, nullptr) << error;
    auto* r = Instantiate(*prefab)->GetComponent<MeshRenderer>();
    // White is a tinting material, as the opaque one is in the project's own assets, so the red
    // can only come from what the prefab gave first.
    r->SetMaterial(Assets::Load<Material>("Material/White"));
    EXPECT_EQ(r->BaseColor(), glm::vec4(0.9f, 0.1f, 0.1f, 1));
}

TEST_F(RendererTest, WorldBoundsFollowRotationScaleAndParents) {
    struct Case {
        const char* what;
        glm::vec3 size, parentScale, scale, euler, position;
        glm::vec3 center, extents;
    };
    // Half the diagonal of a unit square, about 0.707: how far its corners reach along x and y
    // once it is turned by 45 degrees.
    const float h = std::sqrt(0.5f);
    // Extents are half sizes. In the turned case the scale of 4 along x ends up along z, so z has
    // 2. With a parent, the scales multiply: 2 times (1, 3, 1) is (2, 6, 2), half of which is (1,
    // 3, 1).
    const Case cases[] = {
        {"unit box", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {"sized and moved", {2, 4, 6}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
        {"scaled then turned 90 about y",
         {1, 1, 1},
         {1, 1, 1},
         {4, 1, 1},
         {0, 90, 0},
         {0, 0, 0},
         {0, 0, 0},
         {0.5f, 0.5f, 2}},
        {"turned 45 about z",
         {1, 1, 1},
         {1, 1, 1},
         {1, 1, 1},
         {0, 0, 45},
         {0, 0, 0},
         {0, 0, 0},
         {h, h, 0.5f}},
        {"parent scale", {1, 1, 1}, {2, 2, 2}, {1, 3, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 1}},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("Parent");
        parent->GetTransform().SetLocalScale(c.parentScale);
        auto* r = GameObject::Create("Box", &parent->GetTransform())->AddComponent<MeshRenderer>();
        r->SetSize(c.size);
        Transform& t = r->GetTransform();
        t.SetLocalScale(c.scale);
        t.SetEulerAngles(c.euler);
        // Sets the world position, so the expected centre is the same number even under a parent
        // scaled by 2.
        t.SetPosition(c.position);
        const Bounds b = r->Bounds();
        ExpectClose(b.Center(), c.center, c.what);
        ExpectClose(b.Extents(), c.extents, c.what);
    }
}

TEST(MeshTest, ShapesFillTheirSizeAndFaceOutward) {
    struct Case {
        const char* what;
        std::shared_ptr<const Mesh> mesh;
        glm::vec3 size;
    };
    // A capsule's height includes its caps, so 3 gives a total of 3, and a height of 0.2 below the
    // diameter of 1 gives a plain sphere. The plane has to stay at index 5, because the loop below
    // refers to it by that position.
    const Case cases[] = {
        {"box", Mesh::Box({1, 2, 3}), {1, 2, 3}},
        {"sphere", Mesh::Sphere(0.5f), {1, 1, 1}},
        {"capsule", Mesh::Capsule(0.5f, 3), {1, 3, 1}},
        {"short capsule is a sphere", Mesh::Capsule(0.5f, 0.2f), {1, 1, 1}},
        {"cylinder", Mesh::Cylinder(1, 2), {2, 2, 2}},
        {"plane", Mesh::Plane({4, 2}), {4, 0, 2}},
        {"cone", Mesh::Cone(0.5f, 1), {1, 1, 1}},
        {"coarse sphere", Mesh::Sphere(0.5f, Mesh::CoarseSegments), {1, 1, 1}},
        {"coarse capsule", Mesh::Capsule(0.5f, 3, Mesh::CoarseSegments), {1, 3, 1}},
        {"coarse short capsule", Mesh::Capsule(0.5f, 0.2f, Mesh::CoarseSegments), {1, 1, 1}},
        {"coarse cylinder", Mesh::Cylinder(1, 2, Mesh::CoarseSegments), {2, 2, 2}},
        {"coarse cone", Mesh::Cone(0.5f, 1, Mesh::CoarseSegments), {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const Mesh& m = *c.mesh;
        ExpectClose(m.Bounds().Center(), glm::vec3(0.0f), c.what);
        ExpectClose(m.Bounds().Size(), c.size, c.what);
        // Positions and normals are read with the same index below, so their counts must agree
        // first.
        ASSERT_EQ(m.Normals().size(), m.Positions().size()) << c.what;
        ASSERT_EQ(m.Indices().size() % 3, 0u) << c.what;
        ASSERT_GT(m.TriangleCount(), 0u) << c.what;
        for (size_t t = 0; t < m.TriangleCount(); ++t) {
            const uint32_t i0 = m.Indices()[3 * t], i1 = m.Indices()[3 * t + 1], i2 = m.Indices()[3 * t + 2];
            // Stops the test before a bad index can read past the end of the arrays on the next
            // lines.
            ASSERT_LT(std::max({i0, i1, i2}), m.Positions().size()) << c.what;
            const glm::vec3 a = m.Positions()[i0], b = m.Positions()[i1], d = m.Positions()[i2];
            // The cross product points to the side from which the corners run counter-clockwise,
            // and its length is twice the area. So it serves both for finding triangles without
            // area and for checking the winding.
            const glm::vec3 face = glm::cross(b - a, d - a);
            const glm::vec3 normal = m.Normals()[i0] + m.Normals()[i1] + m.Normals()[i2];
            ASSERT_GT(glm::length(face), 1e-7f) << c.what << ": triangle " << t << " has no area";
            // The stored normals and the corner order describe the same side in two ways. If they
            // disagreed, a face could be lit from one side and culled as if seen from the other.
            ASSERT_GT(glm::dot(face, normal), 0.0f) << c.what << ": triangle " << t << " faces inward";
            // Round shapes are convex and centred: outward means away from the centre.
            if (c.mesh != cases[5].mesh) {
                // The sum of the corners points from the centre towards the triangle. The flat
                // plane is left out because it passes through the centre, where this product would
                // be 0.
                ASSERT_GT(glm::dot(face, a + b + d), 0.0f) << c.what << ": triangle " << t;
            }
        }
        for (const glm::vec3& n : m.Normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f) << c.what;
    }
}

TEST_F(RendererTest, RoundShapesHaveACoarseMeshOfTheSameSizeWithAThirdFewerTrianglesOrMore) {
    struct Case {
        const char* what;
        PrimitiveType shape;
        bool coarse;
    };
    const Case cases[] = {
        {"sphere", PrimitiveType::Sphere, true},     {"capsule", PrimitiveType::Capsule, true},
        {"cylinder", PrimitiveType::Cylinder, true}, {"cone", PrimitiveType::Cone, true},
        {"box", PrimitiveType::Box, false},          {"plane", PrimitiveType::Plane, false},
    };
    for (const Case& c : cases) {
        MeshRenderer* r = MakeRenderer(c.what, opaque);
        r->SetShape(c.shape);
        r->SetRadius(0.2f);
        r->SetHeight(1.5f);
        const Mesh* coarse = r->CoarseMesh();
        if (!c.coarse) {
            EXPECT_EQ(coarse, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(coarse, nullptr) << c.what;
        // At most two thirds of the full count, written with products so that no division rounds:
        // with 300 triangles the coarse mesh may have up to 200.
        EXPECT_LE(coarse->TriangleCount() * 3, r->GetMesh().TriangleCount() * 2) << c.what;
        // Both corners must match, not just the size, so that changing between the two meshes
        // neither shifts nor resizes the object.
        ExpectClose(coarse->Bounds().min, r->GetMesh().Bounds().min, c.what);
        ExpectClose(coarse->Bounds().max, r->GetMesh().Bounds().max, c.what);
        // A new shape gets a new coarse mesh; copies share the one they were made from.
        r->SetRadius(0.4f);
        // Asked for again, because the pointer taken above belongs to the old radius. The new
        // width is twice 0.4.
        ASSERT_NE(r->CoarseMesh(), nullptr) << c.what;
        EXPECT_NEAR(r->CoarseMesh()->Bounds().Size().x, 0.8f, 1e-5f) << c.what;
        const MeshRenderer* copy = Instantiate(*r);
        ASSERT_NE(copy, nullptr) << c.what;
        // The same address, so copying a renderer does not build the mesh again.
        EXPECT_EQ(copy->CoarseMesh(), r->CoarseMesh()) << c.what;
        // A mesh given in code is drawn as it is, wherever it is seen.
        r->SetMesh(Mesh::Sphere(0.4f));
        EXPECT_EQ(r->CoarseMesh(), nullptr) << c.what;
        EXPECT_NE(copy->CoarseMesh(), nullptr) << c.what << ": the copy keeps its shape";
        // Null takes the given mesh away and the renderer goes back to the shape it was set to.
        r->SetMesh(nullptr);
        EXPECT_NE(r->CoarseMesh(), nullptr) << c.what << ", back to the shape";
    }
}

TEST(MeshRendererDataTest, ShapesAreNamedInData) {
    testing_support::TestAssets files;
    files.Write("scenes/Shapes.json", R"({"objects": [{"name": "Pillar", "components": [
        {"type": "MeshRenderer", "fields": {"_mesh": "Cylinder", "_radius": 0.25, "_height": 3,
         "_material": {"asset": "Material/Stone"}}}]}]})");
    files.Write("resources/Material/Stone.json",
                R"({"type": "Material", "fields": {"_color": [0.4, 0.4, 0.4, 1]}})");
    World world;
    std::string error;
    ASSERT_TRUE(world.LoadSceneNow("Shapes", false, &error)) << error;
    // The scene holds one object, so the first root is the pillar.
    auto* r = world.ActiveScene()->Roots()[0]->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Shape(), PrimitiveType::Cylinder);
    // The width is twice the radius of 0.25, and the height is used as given.
    ExpectClose(r->Bounds().Size(), {0.5f, 3, 0.5f}, "cylinder from data");
    EXPECT_EQ(r->SharedMaterial(), Assets::Load<Material>("Material/Stone"));

    // Written while the World is already running, so a scene's file has to be read when the scene
    // is loaded and not when the World is made.
    files.Write(
        "scenes/Bad.json",
        R"({"objects": [{"name": "Ring", "components": [{"type": "MeshRenderer", "fields": {"_mesh": "Torus"}}]}]})");
    Log::SetEcho(false);
    EXPECT_FALSE(world.LoadSceneNow("Bad", true, &error));
    Log::SetEcho(true);
    // The message has to name the object, the field, the bad value and the full list of accepted
    // shapes, so whoever edits the data can correct it from the message alone.
    for (const char* m : {"'Ring'", "_mesh", "Torus", "Box, Sphere, Capsule, Cylinder, Plane, Cone"})
        EXPECT_NE(error.find(m), std::string::npos) << error << "\n  lacks: " << m;
}

}  // namespace
