/*
 * Copies trees of game objects and compares each copy with its original. Most tests build a small
 * tree, hang components on it that record their life-cycle calls or hold references, and copy it
 * with Instantiate or by filling a shell made by Cloner::BuildShell. They then walk the copy
 * through its transforms and check references, flags, names and counts. The recorded calls go into
 * one shared list, so a test clears it after building its originals when it wants to see the
 * copy's calls alone. Where both ways of copying are tried, they are held to the same result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"
#include "support/LogCapture.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Calls;
using testing_support::Recorder;

namespace instantiate_test {

/// A component only its object can make: nothing can create one for a copy.
class Unmade : public engine::Component {
    INK_OBJECT(instantiate_test::Unmade, engine::Component)
    friend class engine::GameObject;
    // Private, since class members are private by default; the friend line above still lets
    // AddComponent build one on an object.
    Unmade() = default;
};

/// Something a component can be besides a component; reached through a second base, so it does
/// not sit at the start of the object.
class Named {
public:
    virtual ~Named() = default;
    // Calling this through a Ref<Named> tests the stored pointer itself: it must point at the
    // Named part of a Badge, or the virtual call would go through the wrong table.
    virtual std::string Called() const = 0;
};

/// Holds references to an interface and to a base class, the kinds a copied reference must turn
/// back into the right class inside the copy.
class Badge : public engine::Component, public Named {
    INK_OBJECT(instantiate_test::Badge, engine::Component)
public:
    std::string label;
    // Refers to the Named part of another Badge, whose address differs from that of its Component
    // part, so a copy has to find the right base again and not just swap one object address for
    // another.
    engine::Ref<Named> next;
    // Set to the same target as next in the test, but seen through the first base, so both
    // conversions are checked on one object.
    engine::Ref<engine::Component> nextAsComponent;
    std::vector<engine::Ref<Named>> all;

    std::string Called() const override { return label; }
    static void Reflect(engine::FieldList<Badge>& f) {
        f.Add("label", &Badge::label)
            .Add("next", &Badge::next)
            .Add("nextAsComponent", &Badge::nextAsComponent)
            .Add("all", &Badge::all);
    }
};

}  // namespace instantiate_test

// Both registrations stand outside the namespace and so use the qualified names; the types sit in
// a named namespace, not the anonymous one below.
INK_REGISTER(instantiate_test::Unmade)
INK_REGISTER(instantiate_test::Badge)

namespace {

struct InstantiateTest : ::testing::Test {
    // GoogleTest makes a new fixture for each test, but the list behind Calls() is shared between
    // tests, so entries left by an earlier one have to go.
    void SetUp() override { Calls().clear(); }
    World world;
};

// Switches the object off while the recorder is added, so that the label is set before the object
// becomes active and the calls logged then carry it. The object ends up active even if it was not
// before, which is why tests that want a hidden object switch it off after this call. Adding a
// second recorder also switches the first one's object off and on again.
Recorder* AddRecorder(GameObject& go, const std::string& label) {
    go.SetActive(false);
    auto* r = go.AddComponent<Recorder>();
    r->label = label;
    go.SetActive(true);
    return r;
}

// The references run both ways, from root down to child and from child back up to root, so neither
// can be settled merely by copying one object before the other. They also cover three kinds of
// target: a game object, a component and a transform.
TEST_F(InstantiateTest, ReferencesIntoTheCopiedTreeAreRedirected) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->GetTransform());
    Recorder* r = AddRecorder(*root, "root");
    Recorder* c = AddRecorder(*child, "child");
    r->other = child;
    r->peer = c;
    // One entry inside the tree, one outside it and one null: the copy must redirect the first,
    // keep the second and leave the third null, without changing the order or the count.
    r->points = {&child->GetTransform(), &outside->GetTransform(), nullptr};
    c->peer = r;

    GameObject* copy = Instantiate(*root);
    GameObject* copyChild = &copy->GetTransform().GetChild(0)->GetGameObject();
    auto* cr = copy->GetComponent<Recorder>();
    auto* cc = copyChild->GetComponent<Recorder>();
    ASSERT_NE(cr, nullptr);
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cr->other.Get(), copyChild);
    EXPECT_EQ(cr->peer.Get(), cc);
    EXPECT_EQ(cc->peer.Get(), cr);
    ASSERT_EQ(cr->points.size(), 3u);
    EXPECT_EQ(cr->points[0].Get(), &copyChild->GetTransform());
    EXPECT_EQ(cr->points[1].Get(), &outside->GetTransform()) << "references outside the tree stay";
    EXPECT_EQ(cr->points[2].Get(), nullptr);
    EXPECT_EQ(cr->label, "root");
    // The suffix goes on the root of the copy alone; the child keeps its plain name.
    EXPECT_EQ(copy->Name(), "Root(Clone)");
    EXPECT_EQ(copyChild->Name(), "Child");
    // The original is untouched.
    EXPECT_EQ(r->other.Get(), child);
}

TEST_F(InstantiateTest, ReferencesToInterfacesAndBasesPointIntoTheCopy) {
    using instantiate_test::Badge;
    using instantiate_test::Named;
    GameObject* outside = GameObject::Create("Outside");
    auto* far = outside->AddComponent<Badge>();
    far->label = "far";
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->GetTransform());
    auto* first = root->AddComponent<Badge>();
    auto* second = child->AddComponent<Badge>();
    first->label = "first";
    second->label = "second";
    first->next = second;
    first->nextAsComponent = second;
    // Four cases in one list: another object in the tree, the holder itself, an object outside the
    // tree, and null.
    first->all = {second, first, far, nullptr};
    second->next = first;

    // Fresh, and in pieces built ahead, the two ways a copy is made.
    for (const bool inShell : {false, true}) {
        SCOPED_TRACE(inShell ? "in a shell" : "from scratch");
        GameObject* copy = inShell ? nullptr : Instantiate(*root);
        if (inShell) {
            // Takes a component of the original and returns its counterpart in the copy, so the
            // copied object is reached through the result.
            Badge* mapped = InstantiateInShell(*first, *Cloner::BuildShell(*root), glm::vec3(0.0f),
                                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            ASSERT_NE(mapped, nullptr);
            copy = &mapped->GetGameObject();
        }
        auto* cf = copy->GetComponent<Badge>();
        auto* cs = copy->GetTransform().GetChild(0)->GetGameObject().GetComponent<Badge>();
        ASSERT_NE(cf, nullptr);
        ASSERT_NE(cs, nullptr);
        // The cast gives the address of the Named part of the copied Badge, which is what a
        // Ref<Named> has to hold.
        EXPECT_EQ(cf->next.Get(), static_cast<Named*>(cs));
        EXPECT_EQ(cf->next->Called(), "second");
        EXPECT_EQ(cf->nextAsComponent.Get(), static_cast<Component*>(cs));
        EXPECT_EQ(cs->next.Get(), static_cast<Named*>(cf));
        ASSERT_EQ(cf->all.size(), 4u);
        EXPECT_EQ(cf->all[0].Get(), static_cast<Named*>(cs));
        EXPECT_EQ(cf->all[1].Get(), static_cast<Named*>(cf));
        EXPECT_EQ(cf->all[2].Get(), static_cast<Named*>(far)) << "references outside the tree stay";
        EXPECT_EQ(cf->all[3].Get(), nullptr);
        // The copy's references follow its own objects: gone with them, not with the original's.
        Destroy(&copy->GetTransform().GetChild(0)->GetGameObject());
        // The references are read after a frame has run, so that the destruction asked for above
        // has been carried out. Just the copy's child is destroyed, which leaves the originals
        // whole for the second round of the loop.
        world.Step();
        EXPECT_EQ(cf->next.Get(), nullptr);
        EXPECT_EQ(cf->nextAsComponent.Get(), nullptr);
        EXPECT_EQ(first->next.Get(), static_cast<Named*>(second));
    }
}

// Instantiate must have run the creation and activation code by the time it returns, so the list
// is compared before any frame is stepped.
TEST_F(InstantiateTest, ActiveFlagsAndLifeCycleBeforeReturning) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", &root->GetTransform());
    AddRecorder(*root, "on");
    Recorder* off = AddRecorder(*root, "off");
    off->SetEnabled(false);
    AddRecorder(*hidden, "hidden");
    hidden->SetActive(false);
    // Building the originals logged calls of its own; from here on the list holds what the copying
    // causes.
    Calls().clear();

    GameObject* copy = Instantiate(*root, glm::vec3(1, 2, 3), Transform::FromEuler({0, 90, 0}));
    // The enabled recorder is created and activated, the disabled one is created but not
    // activated, and the one on the inactive child logs nothing at all.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"on:Created", "on:Activated", "off:Created"}));
    std::vector<Recorder*> recorders;
    copy->GetComponents(recorders);
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_TRUE(recorders[0]->Enabled());
    EXPECT_FALSE(recorders[1]->Enabled());
    EXPECT_FALSE(copy->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().y, 2.0f);
    // A turn of 90 degrees about y leaves the forward direction along +x, so its x is 1.
    EXPECT_NEAR(copy->GetTransform().Forward().x, 1.0f, 1e-5f);

    world.Step();  // first-frame code follows in the next frame, before per-frame work
    const auto& calls = Calls();
    // The label is copied too, so original and copy both log as "on". No frame had run before this
    // step, so both have their first one here: two entries.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "on:FirstFrame"), 2);
}

// Both fields get values other than zero, so a copied field can be told from one left at its
// default: 7 must arrive, while 9 must not and reads 0.
TEST_F(InstantiateTest, RuntimeFieldsAreCopiedOnlyWhenMarked) {
    GameObject* root = GameObject::Create("Root");
    Recorder* r = AddRecorder(*root, "r");
    r->copiedCounter = 7;
    r->notCopied = 9;
    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy.
    Recorder* copy = Instantiate(*r);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, r);
    EXPECT_EQ(copy->copiedCounter, 7);
    EXPECT_EQ(copy->notCopied, 0);
}

TEST_F(InstantiateTest, CopiesUnderAParentJoinItsActiveState) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* original = GameObject::Create("Original");
    AddRecorder(*original, "o");
    Calls().clear();
    // The copy is active in itself but sits under an inactive parent, so its creation code waits
    // until the parent is switched on and then runs before activation. The original was already
    // awake and adds nothing to the list.
    GameObject* copy = Instantiate(*original, &parent->GetTransform());
    EXPECT_TRUE(Calls().empty()) << "an inactive parent keeps the copy asleep";
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"o:Created", "o:Activated"}));
}

// Pieces built ahead of time (a shell), filled when the copy is wanted, make the copy Instantiate
// would make then: what changed on the original after the shell was built is in the copy, references
// into the tree point into the copy, flags and life-cycle code are those of a fresh copy.
TEST_F(InstantiateTest, ACopyMadeInPiecesBuiltAheadIsTheCopyMadeFromScratch) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden", &root->GetTransform());
    Recorder* r = AddRecorder(*root, "before");
    Recorder* off = AddRecorder(*root, "off");
    Recorder* c = AddRecorder(*child, "child");
    AddRecorder(*hidden, "hidden");
    // The pointer owns the shell until release() below hands it over; from then on its pieces are
    // the copy, and must not be deleted here as well.
    std::unique_ptr<GameObject> shell(Cloner::BuildShell(*root));

    // Everything after the shell was built must reach the copy.
    r->label = "root";
    r->other = child;
    r->peer = c;
    r->points = {&child->GetTransform(), &outside->GetTransform(), nullptr};
    r->copiedCounter = 7;
    c->peer = r;
    off->SetEnabled(false);
    hidden->SetActive(false);
    child->SetTag("Player");
    child->SetLayer(5);
    child->GetTransform().SetLocalPosition({0, 4, 0});
    Calls().clear();

    GameObject* fresh = Instantiate(*root, glm::vec3(1, 2, 3), Transform::FromEuler({0, 90, 0}));
    // The calls of the fresh copy are kept as the yardstick for the shell's, and the list is
    // emptied so that the two do not run together.
    const std::vector<std::string> freshCalls = Calls();
    Calls().clear();
    Recorder* inShell =
        InstantiateInShell(*r, *shell.release(), glm::vec3(1, 2, 3), Transform::FromEuler({0, 90, 0}));
    ASSERT_NE(inShell, nullptr);
    GameObject* copy = &inShell->GetGameObject();
    EXPECT_EQ(Calls(), freshCalls) << "the same creation and activation code, in the same order";

    for (GameObject* made : {fresh, copy}) {
        SCOPED_TRACE(made == fresh ? "from scratch" : "in the shell");
        EXPECT_EQ(made->Name(), "Root(Clone)");
        ASSERT_EQ(made->GetTransform().ChildCount(), 2u);
        GameObject* madeChild = &made->GetTransform().GetChild(0)->GetGameObject();
        GameObject* madeHidden = &made->GetTransform().GetChild(1)->GetGameObject();
        std::vector<Recorder*> recorders;
        made->GetComponents(recorders);
        ASSERT_EQ(recorders.size(), 2u);
        auto* cc = madeChild->GetComponent<Recorder>();
        ASSERT_NE(cc, nullptr);
        EXPECT_EQ(recorders[0]->label, "root");
        EXPECT_EQ(recorders[0]->copiedCounter, 7);
        EXPECT_EQ(recorders[0]->notCopied, 0);
        EXPECT_TRUE(recorders[0]->Enabled());
        EXPECT_FALSE(recorders[1]->Enabled());
        EXPECT_EQ(recorders[0]->other.Get(), madeChild);
        EXPECT_EQ(recorders[0]->peer.Get(), cc);
        EXPECT_EQ(cc->peer.Get(), recorders[0]);
        ASSERT_EQ(recorders[0]->points.size(), 3u);
        EXPECT_EQ(recorders[0]->points[0].Get(), &madeChild->GetTransform());
        EXPECT_EQ(recorders[0]->points[1].Get(), &outside->GetTransform());
        EXPECT_EQ(madeChild->Name(), "Child");
        EXPECT_EQ(madeChild->Tag(), "Player");
        EXPECT_EQ(madeChild->Layer(), 5);
        EXPECT_FALSE(madeHidden->ActiveSelf());
        EXPECT_FLOAT_EQ(made->GetTransform().Position().y, 2.0f);
        // The root stands at y 2 and the child 4 above it, so 2 + 4 = 6; the turn about y does not
        // change heights.
        EXPECT_NEAR(madeChild->GetTransform().Position().y, 6.0f, 1e-5f);
        EXPECT_NEAR(made->GetTransform().Forward().x, 1.0f, 1e-5f);
    }
    EXPECT_EQ(r->other.Get(), child) << "the original is untouched";
}

// A shell is the shape of the object it was built from; an object that gained or lost a piece since
// is copied from scratch, whole, and one that only changed its contents is copied in the shell.
TEST_F(InstantiateTest, AnObjectThatChangedShapeSinceItsShellWasBuiltIsCopiedWhole) {
    struct Case {
        const char* change;
        std::function<void(GameObject& root, GameObject& child)> apply;
        // For example 2 for the transform and one recorder, and 3 once a second recorder is added.
        size_t rootComponents;  // the transform and the recorders
        size_t grandchildren;
        size_t children;
    };
    // The first two cases keep the shape the shell was built for; the other three change the
    // number of components, grandchildren or children after it was built.
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&) {}, 2, 0, 1},
        {"fields, names and flags only",
         [](GameObject& root, GameObject& child) {
             root.GetComponent<Recorder>()->label = "changed";
             child.SetName("Renamed");
             child.SetActive(false);
         },
         2, 0, 1},
        {"a component added", [](GameObject& root, GameObject&) { root.AddComponent<Recorder>(); }, 3, 0, 1},
        {"a grandchild added",
         [](GameObject&, GameObject& child) { GameObject::Create("New", &child.GetTransform()); }, 2, 1, 1},
        {"a child taken away",
         [](GameObject&, GameObject& child) { child.GetTransform().SetParent(nullptr); }, 2, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own tree, because the change is made to the original. The shell has
        // to be built before apply runs, or it would already have the new shape.
        GameObject* root = GameObject::Create("Root");
        GameObject* child = GameObject::Create("Child", &root->GetTransform());
        Recorder* r = AddRecorder(*root, "root");
        AddRecorder(*child, "child");
        GameObject* shell = Cloner::BuildShell(*root);
        c.apply(*root, *child);
        Recorder* copied = InstantiateInShell(*r, *shell, glm::vec3(0), glm::quat(1, 0, 0, 0));
        ASSERT_NE(copied, nullptr) << c.change;
        const GameObject& copy = copied->GetGameObject();
        EXPECT_EQ(copied->label, r->label) << c.change;
        EXPECT_EQ(copy.Components().size(), c.rootComponents) << c.change;
        ASSERT_EQ(copy.GetTransform().ChildCount(), c.children) << c.change;
        // With the child moved out of the tree there is no child 0 to look at.
        if (c.children == 0) continue;
        const GameObject& copiedChild = copy.GetTransform().GetChild(0)->GetGameObject();
        // Compared with the live child, not a fixed name, so the renamed and switched-off case
        // must show its new state.
        EXPECT_EQ(copiedChild.Name(), child->Name()) << c.change;
        EXPECT_EQ(copiedChild.ActiveSelf(), child->ActiveSelf()) << c.change;
        EXPECT_EQ(copiedChild.GetTransform().ChildCount(), c.grandchildren) << c.change;
    }
}

// A component that cannot be made for the copy is left out and the rest is still copied, with one
// error in the log whichever way the copy is made.
TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsReportedOncePerCopyShellOrNot) {
    struct Case {
        const char* how;
        bool shell;
        bool changeShape;  // a recorder added after the shell was built: the copy is made whole
    };
    const Case cases[] = {
        {"from scratch", false, false},
        {"in its shell", true, false},
        {"in a shell that no longer fits", true, true},
    };
    for (const Case& c : cases) {
        GameObject* root = GameObject::Create("Root");
        Recorder* r = AddRecorder(*root, "root");
        root->AddComponent<instantiate_test::Unmade>();
        GameObject* shell = c.shell ? Cloner::BuildShell(*root) : nullptr;
        if (c.changeShape) root->AddComponent<Recorder>();
        // Capturing starts after the shell is built and the shape changed, so the count covers the
        // copying step alone.
        testing_support::LogCapture log;
        Recorder* copied = shell ? InstantiateInShell(*r, *shell, glm::vec3(0), glm::quat(1, 0, 0, 0))
                                 : Instantiate(*r, glm::vec3(0), glm::quat(1, 0, 0, 0));
        ASSERT_NE(copied, nullptr) << c.how;
        EXPECT_EQ(copied->GetGameObject().GetComponent<instantiate_test::Unmade>(), nullptr) << c.how;
        // The third case matters most here: the shell is given up and the copy made from scratch,
        // and the same component must not be reported once for each attempt.
        ASSERT_EQ(log.errors.size(), 1u) << c.how;
        EXPECT_NE(log.errors[0].find("can't copy"), std::string::npos) << c.how << ": " << log.errors[0];
    }
}

}  // namespace
