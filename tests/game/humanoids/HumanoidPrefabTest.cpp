/*
 * Loads the shipped hero and enemy in turn and checks that their components are connected as the
 * game code expects. No frame is stepped, so everything is seen as it stands right after loading.
 * Both go through the same checks, from the humanoid to its body, then bone by bone through the
 * skeleton, and finally through the lists of animators, rigidbodies and renderers; a flag picks
 * the few points where the two differ.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "HumanoidScene.h"
#include "game/foundation/StateMachine.h"
#include "game/hero/CharacterStateMachine.h"
#include "game/npc/NPCStateMachine.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Transform.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace humanoid_test {
namespace {

using HumanoidPrefabTest = HumanoidFixture;

// What the rest of the game relies on in the shipped humanoids: the machine, the body's parts, a
// bone per skeleton entry riding on the animation, and the flow arrays of the preview copies.
TEST_F(HumanoidPrefabTest, BothHumanoidsAreWiredAlike) {
    struct Case {
        const char* prefab;
        bool isHero;
    };
    for (const Case& c : {Case{"Characters/Hero", true}, Case{"NPC/Enemy", false}}) {
        SCOPED_TRACE(c.prefab);
        engine::World caseWorld;
        Humanoid& humanoid = *Load({Instance(c.prefab, "h")}).at(0)->GetComponent<Humanoid>();
        Body& body = *humanoid.Body();

        EXPECT_EQ(humanoid.PhysicalFlow(), PhysicalEnvironment::PhysicalFlow::Primary);
        ASSERT_NE(humanoid.StateMachine(), nullptr);
        EXPECT_FALSE(humanoid.StateMachine()->Enabled()) << "stopped until its starter runs it";
        // Comparing the result of the cast with the flag tests both directions: each humanoid has
        // its own kind of machine and not the other's.
        EXPECT_EQ(dynamic_cast<CharacterStateMachine*>(humanoid.StateMachine()) != nullptr, c.isHero);
        EXPECT_EQ(dynamic_cast<NPCStateMachine*>(humanoid.StateMachine()) != nullptr, !c.isHero);

        ASSERT_NE(body.HealthContainer(), nullptr);
        EXPECT_GT(body.HealthContainer()->Health(), 0.0f);
        // Only the hero draws on ink, so the enemy must have no container; code that handles both
        // has to expect null here.
        EXPECT_EQ(body.InkContainer() != nullptr, c.isHero);
        ASSERT_NE(body.Rigidbody(), nullptr);
        // The main body is moved by physics and is solid, the opposite of its bones below. Its
        // rotation is frozen so that collisions cannot tip the capsule over.
        EXPECT_FALSE(body.Rigidbody()->IsKinematic());
        EXPECT_TRUE(body.Rigidbody()->FreezeRotation());
        ASSERT_NE(body.Collider(), nullptr);
        EXPECT_FALSE(body.Collider()->IsTrigger());
        ASSERT_NE(body.Animator(), nullptr);
        EXPECT_EQ(body.Animator()->Controller()->Name(), "Humanoid");
        ASSERT_NE(body.Ragdoll(), nullptr);

        // The layer is looked up by name in the current world's settings, so the test does not
        // depend on its number.
        const int ragdollLayer = engine::World::Current().Settings().NameToLayer("Ragdoll");
        const auto* skeleton = body.GetComponent<engine::HumanoidSkeleton>();
        ASSERT_NE(skeleton, nullptr);
        for (size_t i = 0; i < engine::kHumanBoneCount; ++i) {
            const auto bone = static_cast<engine::HumanBone>(i);
            SCOPED_TRACE(std::string(engine::HumanBoneName(bone)));
            engine::Transform* t = skeleton->Bone(bone);
            ASSERT_NE(t, nullptr);
            const engine::GameObject& go = t->GetGameObject();
            EXPECT_EQ(go.Layer(), ragdollLayer);
            auto* rb = go.GetComponent<engine::Rigidbody>();
            ASSERT_NE(rb, nullptr);
            EXPECT_TRUE(rb->IsKinematic()) << "the animation drives the living body";
            ASSERT_NE(go.GetComponent<engine::Collider>(), nullptr);
            // As triggers the bones report contacts without pushing anything, so the animation can
            // swing them through other objects.
            EXPECT_TRUE(go.GetComponent<engine::Collider>()->IsTrigger());
            // The bones lie within or close to the capsule, so each pair is also excluded from
            // collision. This still holds when a bone is no longer a trigger.
            EXPECT_TRUE(
                engine::Physics::GetIgnoreCollision(*body.Collider(), *go.GetComponent<engine::Collider>()));
            const auto* joint = go.GetComponent<engine::Joint>();
            // The pelvis is the root of the chain: it has no joint, and the ragdoll keeps its
            // rigidbody as the handle to the whole.
            if (bone == engine::HumanBone::Pelvis) {
                EXPECT_EQ(joint, nullptr);
                EXPECT_EQ(body.Ragdoll()->Pelvis(), rb);
            } else {
                ASSERT_NE(joint, nullptr);
                // Each joint must connect to the rigidbody on the direct parent, so no object
                // without a rigidbody may be put between two bones in the prefab.
                EXPECT_EQ(joint->ConnectedBody(),
                          t->Parent()->GetGameObject().GetComponent<engine::Rigidbody>());
            }
        }

        ASSERT_EQ(humanoid.Animators().size(), 1u);
        EXPECT_EQ(humanoid.Animators()[0].Get(), body.Animator());
        ASSERT_EQ(humanoid.Rigidbodies().size(), 1u);
        EXPECT_EQ(humanoid.Rigidbodies()[0].Get(), body.Rigidbody());
        // Both lists are sorted by address before they are compared, so their order does not
        // matter, but a renderer that is missing, foreign or listed twice makes the test fail.
        std::vector<engine::Renderer*> everyRenderer, listed;
        humanoid.GetGameObject().GetComponentsInChildren(everyRenderer);
        for (const auto& r : humanoid.Renderer()) listed.push_back(r.Get());
        std::sort(everyRenderer.begin(), everyRenderer.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, everyRenderer);
        // Every bone's shape, and the enemy's sword besides.
        EXPECT_EQ(listed.size(), engine::kHumanBoneCount + (c.isHero ? 0u : 1u));

        // The cast gives null for the enemy, which skips the parts that only the hero has.
        if (auto* hero = dynamic_cast<CharacterPrefab*>(&humanoid)) {
            ASSERT_NE(hero->PointContainer(), nullptr);
            ASSERT_NE(hero->CameraPoints(), nullptr);
            ASSERT_NE(hero->CameraPoints()->CameraInGame(), nullptr);
            // The nearest Body above the camera point must be this one. A point placed beside the
            // body would stay behind when the hero runs.
            EXPECT_EQ(hero->CameraPoints()->CameraInGame()->GetGameObject().GetComponentInParent<Body>(),
                      &body)
                << "the camera point rides on what moves";
        }
    }
}

}  // namespace
}  // namespace humanoid_test
