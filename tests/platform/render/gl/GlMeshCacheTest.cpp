#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlFixture.h"
#include "platform/render/gl/GlMeshCache.h"

using namespace engine;
using gltest::GlFixture;

namespace {

struct GlMeshCacheTest : GlFixture {};

struct ShapeCase {
    const char* what;
    std::shared_ptr<const Mesh> mesh;
};

// Every shape the game builds is convex, so a wide one (a floor, a wall) can be drawn without
// looking for its own shadow on itself: the rounding of the shapes' own construction, at a
// floor's size as at a finger's, must not make one of them look dented.
TEST_F(GlMeshCacheTest, EveryBuiltShapeIsKnownToBeConvex) {
    const ShapeCase cases[] = {
        {"a floor's box", Mesh::Box({40.0f, 0.5f, 40.0f})},
        {"a small box", Mesh::Box({0.02f, 0.03f, 0.01f})},
        {"a sphere", Mesh::Sphere(0.12f)},
        {"a capsule", Mesh::Capsule(0.05f, 0.28f)},
        {"a long capsule", Mesh::Capsule(0.3f, 12.0f)},
        {"a cylinder", Mesh::Cylinder(2.0f, 0.2f)},
        {"a plane", Mesh::Plane({60.0f, 60.0f})},
        {"a cone", Mesh::Cone(0.5f, 1.5f)},
    };
    GlMeshCache cache;
    for (const ShapeCase& c : cases) EXPECT_TRUE(cache.Get(*c.mesh).convex) << c.what;
}

// Boxes and planes (floors, walls, crates) take their normal flat from each corner; round shapes are
// shaded smoothly across their facets and keep interpolating it.
TEST_F(GlMeshCacheTest, FlatFacedShapesAreKnownToBeFacetedAndRoundOnesNot) {
    struct Case {
        const char* what;
        std::shared_ptr<const Mesh> mesh;
        bool faceted;
    };
    const Case cases[] = {
        {"a floor's box", Mesh::Box({40.0f, 0.5f, 40.0f}), true},
        {"a plane", Mesh::Plane({60.0f, 60.0f}), true},
        {"a sphere", Mesh::Sphere(0.12f), false},
        {"a capsule", Mesh::Capsule(0.05f, 0.28f), false},
        {"a cylinder", Mesh::Cylinder(2.0f, 0.2f), false},
    };
    GlMeshCache cache;
    for (const Case& c : cases) EXPECT_EQ(cache.Get(*c.mesh).faceted, c.faceted) << c.what;
}

}  // namespace
