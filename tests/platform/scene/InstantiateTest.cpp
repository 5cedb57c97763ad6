#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Calls;
using testing_support::Recorder;

namespace {

struct InstantiateTest : ::testing::Test {
    void SetUp() override { Calls().clear(); }
    World world;
};

Recorder* AddRecorder(GameObject& go, const std::string& label) {
    go.SetActive(false);
    auto* r = go.AddComponent<Recorder>();
    r->label = label;
    go.SetActive(true);
    return r;
}

TEST_F(InstantiateTest, ReferencesIntoTheCopiedTreeAreRedirected) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->GetTransform());
    Recorder* r = AddRecorder(*root, "root");
    Recorder* c = AddRecorder(*child, "child");
    r->other = child;
    r->peer = c;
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
    EXPECT_EQ(copy->Name(), "Root(Clone)");
    EXPECT_EQ(copyChild->Name(), "Child");
    // The original is untouched.
    EXPECT_EQ(r->other.Get(), child);
}

TEST_F(InstantiateTest, ActiveFlagsAndLifeCycleBeforeReturning) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", &root->GetTransform());
    AddRecorder(*root, "on");
    Recorder* off = AddRecorder(*root, "off");
    off->SetEnabled(false);
    AddRecorder(*hidden, "hidden");
    hidden->SetActive(false);
    Calls().clear();

    GameObject* copy = Instantiate(*root, glm::vec3(1, 2, 3), Transform::FromEuler({0, 90, 0}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"on:Created", "on:Activated", "off:Created"}));
    std::vector<Recorder*> recorders;
    copy->GetComponents(recorders);
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_TRUE(recorders[0]->Enabled());
    EXPECT_FALSE(recorders[1]->Enabled());
    EXPECT_FALSE(copy->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().y, 2.0f);
    EXPECT_NEAR(copy->GetTransform().Forward().x, 1.0f, 1e-5f);

    world.Step();  // first-frame code follows in the next frame, before per-frame work
    const auto& calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "on:FirstFrame"), 2);
}

TEST_F(InstantiateTest, RuntimeFieldsAreCopiedOnlyWhenMarked) {
    GameObject* root = GameObject::Create("Root");
    Recorder* r = AddRecorder(*root, "r");
    r->copiedCounter = 7;
    r->notCopied = 9;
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
    GameObject* copy = Instantiate(*original, &parent->GetTransform());
    EXPECT_TRUE(Calls().empty()) << "an inactive parent keeps the copy asleep";
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"o:Created", "o:Activated"}));
}

}  // namespace
