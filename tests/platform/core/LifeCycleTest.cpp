/*
 * Pins down the order in which component callbacks run as objects are created, switched, stepped
 * and destroyed. Recorder components write "label:Callback" entries to one shared list, Calls(),
 * which SetUp clears and Take copies out and empties, so a check sees just the calls since the
 * previous Take. Switcher adds the harder case of a callback that changes its siblings while their
 * object is still coming to life.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::Ref;
using engine::World;
using testing_support::Calls;
using testing_support::Recorder;

namespace lifecycle_test {

/// Switches two later siblings from its own activation code, as a state machine does when a copy
/// of it comes to life.
class Switcher : public engine::Component {
    INK_OBJECT(Switcher, engine::Component)

public:
    Ref<Recorder> toEnable;
    Ref<Recorder> toDisable;

protected:
    // Neither reference is tested for being empty, so both must be set before the object becomes
    // active.
    void OnActivated() override {
        toEnable->SetEnabled(true);
        toDisable->SetEnabled(false);
    }
};

}  // namespace lifecycle_test

INK_REGISTER(lifecycle_test::Switcher)

namespace {

class LifeCycleTest : public ::testing::Test {
protected:
    // The list is shared by the whole process, so entries from an earlier test would otherwise
    // turn up in the first Take.
    void SetUp() override { Calls().clear(); }
    // The label is set after AddComponent returns, so a callback that runs inside AddComponent is
    // recorded without it. Tests that check "Created" therefore deactivate the object first, and
    // others throw those entries away with a Take.
    Recorder* Add(GameObject& go, const std::string& label) {
        auto* r = go.AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    std::vector<std::string> Take() {
        // Plain auto makes a copy here, which survives the clearing of the shared list on the next
        // line.
        auto c = Calls();
        Calls().clear();
        return c;
    }
    World world;
};

using Strings = std::vector<std::string>;

TEST_F(LifeCycleTest, FirstFrameRunsOnceBeforePhysicsAndFrameWork) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    Add(*go, "a");
    go->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"a:Created", "a:Activated"}));
    world.Frame(0.02f);  // exactly one physics step of 0.02
    EXPECT_EQ(Take(), (Strings{"a:FirstFrame", "a:PhysicsStep", "a:Frame", "a:AfterFrame"}));
    world.Frame(0.01f);  // not enough for a physics step
    EXPECT_EQ(Take(), (Strings{"a:Frame", "a:AfterFrame"}));
}

TEST_F(LifeCycleTest, ActivationCodeRunsInsideTheCallThatCausesIt) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->GetTransform());
    Recorder* p = Add(*parent, "p");
    Add(*child, "c");
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"p:Deactivated", "c:Deactivated"}));
    // The child's own flag stays true while its parent is off, which is why it comes back by
    // itself when the parent does.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"p:Activated", "c:Activated"}));

    p->SetEnabled(false);
    EXPECT_EQ(Take(), (Strings{"p:Deactivated"}));
    world.Frame(1.0f / 60);
    // rfind with position 0 can match only at the start, so it tells whether the entry begins with
    // "p:". The child's entries may still appear.
    for (const auto& call : Take()) EXPECT_EQ(call.rfind("p:", 0), std::string::npos) << call;
}

TEST_F(LifeCycleTest, CreationWaitsForTheObjectToBeActiveAndHappensOnce) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    Recorder* r = Add(*go, "a");
    r->SetEnabled(false);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);  // created even though the component itself is disabled
    EXPECT_EQ(Take(), (Strings{"a:Created"}));
    // This second off-and-on leaves no trace: creation has already happened, and a disabled
    // component isn't activated. Just the SetEnabled call below adds an entry.
    go->SetActive(false);
    go->SetActive(true);
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Strings{"a:Activated"}));
}

TEST_F(LifeCycleTest, SiblingSwitchedWhileItsObjectComesToLifeIsCreatedFirst) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* switcher = go->AddComponent<lifecycle_test::Switcher>();
    switcher->toEnable = Add(*go, "on");
    switcher->toEnable->SetEnabled(false);
    switcher->toDisable = Add(*go, "off");

    // Components come to life in the order they were added, so Switcher goes first. Enabling "on"
    // creates and activates it inside that call, ahead of its turn. "off" is disabled before its
    // turn comes, so later it is created but never activated.
    go->SetActive(true);

    // "off" never became active, so it has nothing to deactivate.
    EXPECT_EQ(Take(), (Strings{"on:Created", "on:Activated", "off:Created"}));
    EXPECT_TRUE(switcher->toEnable->IsActiveAndEnabled());
    EXPECT_FALSE(switcher->toDisable->IsActiveAndEnabled());
}

TEST_F(LifeCycleTest, DestructionTakesEffectAtEndOfFrameAndRefsThenReadNone) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->GetTransform());
    Add(*parent, "p");
    Add(*child, "c");
    world.Frame(1.0f / 60);
    Take();
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> childRecorder(child->GetComponent<Recorder>());

    engine::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still answers until the end of the frame
    EXPECT_EQ(parentRef->Name(), "P");
    world.Frame(1.0f / 60);
    const Strings calls = Take();
    // Guards the iterator arithmetic below, as end() - 4 is undefined on a shorter list. Only the
    // last four entries matter, because the frame also runs its ordinary callbacks before the
    // destruction.
    ASSERT_GE(calls.size(), 4u);
    // Both components are deactivated before either is destroyed, and the parent goes before the
    // child in both rounds.
    EXPECT_EQ(Strings(calls.end() - 4, calls.end()),
              (Strings{"p:Deactivated", "c:Deactivated", "p:Destroyed", "c:Destroyed"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(childRecorder.Get(), nullptr);
}

TEST_F(LifeCycleTest, DelayedDestructionWaitsForGameTime) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    // Half a second is 30 frames of 1/60. After 29 the object must still be there (0.483 s) and
    // after 31 it must be gone (0.517 s); frame 30 isn't checked, since rounding could tip it
    // either way.
    world.Step(29, 1.0f / 60);
    EXPECT_TRUE(ref);
    world.Step(2, 1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifeCycleTest, ApplicationPauseReachesActiveComponentsOnly) {
    GameObject* a = GameObject::Create("A");
    Add(*a, "a");
    Recorder* b = Add(*a, "b");
    // The object itself stays active, so "b" is left out of the pause calls for being disabled and
    // for nothing else.
    b->SetEnabled(false);
    Take();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Strings{"a:Paused", "a:Resumed"}));
}

TEST_F(LifeCycleTest, ShutdownDeactivatesEverythingBeforeDestroying) {
    GameObject* a = GameObject::Create("A");
    Add(*a, "a");
    GameObject* b = GameObject::Create("B");
    Add(*b, "b");
    Take();
    world.Shutdown();
    // Deactivation sweeps across both root objects before the first one is destroyed, so no
    // "Destroyed" code runs while the other is still active.
    EXPECT_EQ(Take(), (Strings{"a:Deactivated", "b:Deactivated", "a:Destroyed", "b:Destroyed"}));
}

}  // namespace
