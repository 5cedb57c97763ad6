/*
 * Runs the two component lookups of SceneObjectExtension over a chain of four objects, some of
 * which carry a numbered part. HandleComponent should look at the given object alone and
 * HandleComponentInParent at its direct parent alone. Each case collects the ids passed to the
 * callback, so a lookup that climbed further, or fell back to the object itself, would show up as
 * an unexpected id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/SceneObjectExtension.h"
#include "platform/core/World.h"

namespace foundation_tests {

struct IMarker {
    virtual ~IMarker() = default;
    virtual int Id() const = 0;
};

// The tests look this part up through IMarker, which is not itself a component type, so the lookup
// has to work by interface.
class MarkedPart : public engine::Component, public IMarker {
    INK_OBJECT(foundation_tests::MarkedPart, engine::Component)

public:
    int id = 0;
    int Id() const override { return id; }
};

}  // namespace foundation_tests

INK_REGISTER(foundation_tests::MarkedPart)

namespace {

using foundation_tests::IMarker;
using foundation_tests::MarkedPart;

// An id of 0 means that no MarkedPart is added, so 0 cannot be used as the number of a real
// marker.
engine::GameObject* Part(const char* name, engine::GameObject* parent, int id) {
    engine::GameObject* obj = engine::GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    if (id) obj->AddComponent<MarkedPart>()->id = id;
    return obj;
}

TEST(SceneObjectExtensionTest, LooksOnlyAtTheObjectOrOnlyAtItsDirectParent) {
    engine::World world;
    // root (1) > a (none) > b (3) > c (none)
    engine::GameObject* root = Part("root", nullptr, 1);
    engine::GameObject* a = Part("a", root, 0);
    engine::GameObject* b = Part("b", a, 3);
    engine::GameObject* c = Part("c", b, 0);

    const struct {
        const char* name;
        engine::GameObject* obj;
        bool inParent;
        std::vector<int> found;
    } cases[] = {
        {"object with it", b, false, {3}},
        {"object without it, parent with it", a, false, {}},
        {"parent is the root, with it", a, true, {1}},
        {"parent with it", c, true, {3}},
        {"object and grandparent with it, parent without", b, true, {}},
        {"no parent, object with it", root, true, {}},
    };
    for (const auto& k : cases) {
        std::vector<int> found;
        // Collecting into a vector tells no call from one call, and would also reveal a second
        // one.
        const std::function<void(IMarker&)> done = [&](IMarker& m) { found.push_back(m.Id()); };
        if (k.inParent)
            SceneObjectExtension::HandleComponentInParent<IMarker>(*k.obj, done);
        else
            SceneObjectExtension::HandleComponent<IMarker>(*k.obj, done);
        EXPECT_EQ(found, k.found) << k.name;
    }
}

}  // namespace
