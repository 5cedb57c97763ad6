/*
 * Pins down when a Singleton component becomes the registered instance and when it stops being so.
 * A component registers once its object is active, a later one takes its place, and the object of
 * the earlier one is gone after the next step. Destroying the holder leaves no instance at all.
 * The last test turns to type information, where the generic base is part of the chain but cannot
 * be found by name.
 */
#include <gtest/gtest.h>

#include "game/foundation/Singleton.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace foundation_tests {

/// A singleton that extends the creation code, as the game's containers do.
class ProbeContainer : public Singleton<ProbeContainer> {
    INK_OBJECT(foundation_tests::ProbeContainer, Singleton<ProbeContainer>)

public:
    bool registeredBeforeOwnCode = false;

protected:
    // The base call has to come first because it does the registering; the flag records that
    // Instance() already returns this object when the derived code runs.
    void OnCreated() override {
        Singleton<ProbeContainer>::OnCreated();
        registeredBeforeOwnCode = Instance() == this;
    }
};

}  // namespace foundation_tests

INK_REGISTER(foundation_tests::ProbeContainer)

namespace {

using foundation_tests::ProbeContainer;

ProbeContainer* Spawn(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<ProbeContainer>();
}

TEST(SingletonTest, TheLaterInstanceWinsAndTheEarlierObjectIsDestroyed) {
    engine::World world;
    ProbeContainer* first = Spawn("first");
    EXPECT_EQ(ProbeContainer::Instance(), first);
    // The reference reads as false once the object is destroyed, whereas the raw pointer `first`
    // could not be tested after that.
    engine::Ref<engine::GameObject> firstObject(&first->GetGameObject());

    ProbeContainer* second = Spawn("second");
    EXPECT_EQ(ProbeContainer::Instance(), second);
    EXPECT_TRUE(second->registeredBeforeOwnCode);
    world.Step();
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(ProbeContainer::Instance(), second);
}

TEST(SingletonTest, InstanceReadsNoneBeforeTheFirstAndAfterItsObjectIsDestroyed) {
    engine::World world;
    EXPECT_EQ(ProbeContainer::Instance(), nullptr);  // whatever an earlier world registered is gone
    ProbeContainer* only = Spawn("only");
    engine::Destroy(&only->GetGameObject());
    world.Step();
    EXPECT_EQ(ProbeContainer::Instance(), nullptr);
}

TEST(SingletonTest, RegistersOnlyWhenItsObjectFirstBecomesActive) {
    engine::World world;
    ProbeContainer* active = Spawn("active");
    engine::GameObject* sleeping = engine::GameObject::Create("sleeping");
    // The object is put to sleep before the component is added, which delays registration until
    // SetActive(true); until then `active` keeps its place.
    sleeping->SetActive(false);
    auto* late = sleeping->AddComponent<ProbeContainer>();
    EXPECT_EQ(ProbeContainer::Instance(), active);
    sleeping->SetActive(true);
    EXPECT_EQ(ProbeContainer::Instance(), late);
}

TEST(SingletonTest, TheGenericBaseSitsInTheTypeChainWithoutBeingNamed) {
    const engine::TypeInfo& type = ProbeContainer::StaticType();
    ASSERT_NE(type.base, nullptr);
    EXPECT_EQ(type.base, &Singleton<ProbeContainer>::StaticType());
    EXPECT_EQ(type.base->base, &engine::Component::StaticType());
    EXPECT_TRUE(type.IsA(engine::Component::StaticType()));
    EXPECT_EQ(engine::TypeRegistry::Find("foundation_tests::ProbeContainer"), &type);
    EXPECT_EQ(engine::TypeRegistry::Find(type.base->name), nullptr);
}

}  // namespace
