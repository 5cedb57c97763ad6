/*
 * Checks that ColliderExtension::HandleComponent calls back for an interface on the collider's own
 * object and ignores its parents and children. HittablePart is an engine component that also
 * implements the plain interface IHittable, so the search is by interface and not by component
 * type. Each case adds a BoxCollider to one object of a three-level chain and compares the ids
 * collected by the callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/ColliderExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace foundation_tests {

struct IHittable {
    virtual ~IHittable() = default;
    virtual int Id() const = 0;
};

class HittablePart : public engine::Component, public IHittable {
    INK_OBJECT(foundation_tests::HittablePart, engine::Component)

public:
    int id = 0;
    int Id() const override { return id; }
};

}  // namespace foundation_tests

INK_REGISTER(foundation_tests::HittablePart)

namespace {

using foundation_tests::HittablePart;
using foundation_tests::IHittable;

TEST(ColliderExtensionTest, LooksOnlyAtTheCollidersOwnObject) {
    engine::World world;
    // body (hittable 1, collider) > hand (collider) > blade (hittable 3, collider)
    engine::GameObject* body = engine::GameObject::Create("body");
    body->AddComponent<HittablePart>()->id = 1;
    engine::GameObject* hand = engine::GameObject::Create("hand", &body->GetTransform());
    engine::GameObject* blade = engine::GameObject::Create("blade", &hand->GetTransform());
    blade->AddComponent<HittablePart>()->id = 3;
    const struct {
        const char* name;
        engine::GameObject* obj;
        // Ids the callback must report; an empty list means it must not be called at all.
        std::vector<int> found;
    } cases[] = {
        {"collider on the object that has it", body, {1}},
        {"collider between two objects that have it", hand, {}},
        {"collider on a child that has it", blade, {3}},
    };
    // The case for hand is the telling one: a search upwards would find 1 and a search downwards
    // 3.
    for (const auto& c : cases) {
        const auto* collider = c.obj->AddComponent<engine::BoxCollider>();
        std::vector<int> found;
        ColliderExtension::HandleComponent<IHittable>(*collider,
                                                      [&](IHittable& h) { found.push_back(h.Id()); });
        EXPECT_EQ(found, c.found) << c.name;
    }
}

}  // namespace
