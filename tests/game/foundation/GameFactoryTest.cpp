/*
 * Checks that GameFactory::Instantiate copies an object with its components, field values and
 * children, at the root or under a given parent. The original has a labelled Recorder and one
 * child, so a shallow copy would show as a lost label or a child count of 0.
 */
#include <gtest/gtest.h>

#include "game/foundation/GameFactory.h"
#include "platform/core/World.h"
#include "support/Recorder.h"

namespace {

using testing_support::Recorder;

TEST(GameFactoryTest, CopiesTheWholeObjectAtTheRootOrUnderAParent) {
    engine::World world;
    engine::GameObject* original = engine::GameObject::Create("Spark");
    original->AddComponent<Recorder>()->label = "spark";
    engine::GameObject::Create("Glow", &original->GetTransform());
    engine::GameObject* folder = engine::GameObject::Create("Effects");
    const GameFactory factory;

    engine::GameObject* loose = factory.Instantiate(*original);
    engine::GameObject* placed = factory.Instantiate(*original, folder->GetTransform());
    // Given a component, the factory copies the whole object and returns the component of the
    // copy, so its object can join the loop below.
    Recorder* viaComponent = factory.Instantiate(*original->GetComponent<Recorder>(), folder->GetTransform());

    for (engine::GameObject* copy : {loose, placed, &viaComponent->GetGameObject()}) {
        ASSERT_NE(copy, original);
        ASSERT_NE(copy->GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(copy->GetComponent<Recorder>()->label, "spark");
        EXPECT_EQ(copy->GetTransform().ChildCount(), 1u);
    }
    EXPECT_EQ(loose->GetTransform().Parent(), nullptr);
    EXPECT_EQ(placed->GetTransform().Parent(), &folder->GetTransform());
    EXPECT_EQ(viaComponent->GetTransform().Parent(), &folder->GetTransform());
    EXPECT_NE(viaComponent, original->GetComponent<Recorder>());
}

}  // namespace
