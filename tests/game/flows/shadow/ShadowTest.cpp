/*
 * Changes the time scale of the Primary flow in a small level and checks both the real humanoids
 * and the copies under the container. Slowing acts inside the SlowPrimary call, so copies are
 * looked up right after it without a step. Restoring only marks them for destruction, and the next
 * world.Step removes them. Loops that keep one level therefore have to clean up and step before
 * the next case, while those that destroy or silence the hero build the level again. The two flows
 * get different time scales where a test has to tell which one an animator follows.
 */
#include <gtest/gtest.h>

#include "platform/core/ProjectSettings.h"

#include <string>
#include <vector>

#include "game/flows/shadow/ShadowScene.h"
#include "game/foundation/Pause.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"

namespace shadow_test {
namespace {

using engine::GameObject;
using engine::Material;

// ExpectPainted compares addresses, so this must yield the same shared object the game code put on
// the renderers, not an equal one.
Material* Asset(const char* path) {
    return engine::Assets::Load<Material>(path);
}

/// Every renderer of `humanoid` draws the shared `material`, in `queue`.
void ExpectPainted(const Humanoid& humanoid, const Material* material, int queue, const std::string& what) {
    // Without this an empty renderer list would pass unnoticed, as the loop would check nothing. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_FALSE(humanoid.Renderer().empty()) << what;
    for (const engine::Ref<engine::Renderer>& renderer : humanoid.Renderer()) {
        EXPECT_EQ(renderer->SharedMaterial(), material) << what << ": " << renderer->GetGameObject().Name();
        EXPECT_EQ(renderer->RenderQueue(), queue) << what << ": " << renderer->GetGameObject().Name();
    }
}

using ShadowTest = ShadowFixture;

TEST_F(ShadowTest, SlowingMakesOneOpaqueCopyPerObjectInThePreviewWorldAndFreezesTheSeeThroughRealOne) {
    // 0.5 differs both from the normal 1 and from the 0.2 given to Primary below, so the animator
    // speeds checked at the end show which flow each one hears.
    SetSecondary(0.5f);
    AnimatorOf(*walker).SetBool("Run", true);
    world.Step(10);
    // The hero must be past the start of a state other than the default Idle. A copy whose
    // animator simply started afresh would be in Idle at time 0, and the two guards below make
    // sure that this can be told apart from following the real one.
    const engine::AnimatorStateInfo playing = AnimatorOf(*walker).GetCurrentStateInfo(0);
    ASSERT_EQ(playing.FullName(), "Base Layer.Run");
    ASSERT_GT(playing.NormalizedTime(), 0.0f);

    SlowPrimary(0.2f);

    const std::vector<GameObject*> copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    GameObject* copyObject = Copy("Walker(Shadow)");
    ASSERT_NE(copyObject, nullptr);
    ASSERT_NE(Copy("Guard(Shadow)"), nullptr);
    const CharacterPrefab& copy = *copyObject->GetComponent<CharacterPrefab>();

    // In the preview world, on its own layer, where the real one stands.
    EXPECT_EQ(copy.PhysicalFlow(), PhysicalEnvironment::PhysicalFlow::Secondary);
    EXPECT_EQ(walker->PhysicalFlow(), PhysicalEnvironment::PhysicalFlow::Primary);
    EXPECT_EQ(copyObject->Layer(), ShadowLayer());
    ASSERT_EQ(copy.Rigidbodies().size(), 2u);
    for (const engine::Ref<engine::Rigidbody>& body : copy.Rigidbodies()) {
        EXPECT_EQ(body->GetGameObject().Layer(), ShadowLayer()) << body->GetGameObject().Name();
        // The clone must have rigid bodies of its own. If its list still pointed at the hero's,
        // freezing the real bodies would freeze the copy as well.
        EXPECT_NE(body.Get(), legs);
        EXPECT_NE(body.Get(), arms);
    }
    // Looked up by name in the running world's settings, so the test does not depend on the
    // layer's index.
    const int character = engine::World::Current().Settings().NameToLayer("Character");
    EXPECT_EQ(walker->GetGameObject().Layer(), character) << "the real object keeps its layer";
    EXPECT_EQ(legs->GetGameObject().Layer(), character);
    ExpectVector(copy.GetTransform().Position(), walker->GetTransform().Position(), "position");
    // The hero is turned 90 degrees about y, which takes (0, 0, 1) to (1, 0, 0), so a copy left
    // unrotated fails here.
    ExpectVector(copy.GetTransform().Rotation() * glm::vec3(0, 0, 1), walker->GetTransform().Forward(),
                 "facing");

    // The copy is the hero's in the container.
    EXPECT_EQ(container->Character(), &copy);

    // Drawn solid above the see-through real world.
    ExpectPainted(copy, Asset("Material/CommonOpaque"), 3001, "copy");
    // The real object sits one queue below its copy, 3000 against 3001, which is what draws the
    // copy after it.
    ExpectPainted(*walker, Asset("Material/CommonTransparent"), 3000, "real object");

    // Frozen real bodies, free copies.
    EXPECT_TRUE(legs->IsKinematic());
    EXPECT_TRUE(arms->IsKinematic());
    EXPECT_FALSE(copy.Rigidbodies()[0]->IsKinematic());
    EXPECT_FALSE(copy.Rigidbodies()[1]->IsKinematic());

    // Each animator runs in its own flow; the copy goes on from the real one's state and time.
    EXPECT_FLOAT_EQ(AnimatorOf(*walker).Speed(), 0.2f);
    EXPECT_FLOAT_EQ(AnimatorOf(copy).Speed(), 0.5f);
    const engine::AnimatorStateInfo following = AnimatorOf(copy).GetCurrentStateInfo(0);
    EXPECT_EQ(following.FullName(), "Base Layer.Run");
    // No step lies between the slowing and this line, so neither animator has advanced and the two
    // times must agree exactly, although their speeds differ.
    EXPECT_FLOAT_EQ(following.NormalizedTime(), AnimatorOf(*walker).GetCurrentStateInfo(0).NormalizedTime());
}

TEST_F(ShadowTest, OnlyAFlowBelowNormalSpeedMakesCopiesAndNoneStopsAMovingRealObject) {
    // The limit is strict: 1.0 and the faster 1.5 make nothing, while 0.99 is already slow enough
    // for both humanoids to be copied.
    const struct {
        float timeScale;
        size_t copies;
    } cases[] = {{1.0f, 0}, {1.5f, 0}, {0.2f, 2}, {0.99f, 2}};
    for (const auto& c : cases) {
        const std::string what = "time scale " + std::to_string(c.timeScale);
        legs->SetVelocity({1, 0, 0});
        world.Step();

        SlowPrimary(c.timeScale);

        EXPECT_EQ(Copies().size(), c.copies) << what;
        // Freezing goes with copying: the real bodies turn kinematic exactly in the cases that
        // made copies.
        EXPECT_EQ(legs->IsKinematic(), c.copies > 0) << what;
        if (c.copies == 0) {
            world.Step(3);
            ExpectVector(legs->Velocity(), {1, 0, 0}, what + ": the real object moves on");
        }
        SlowPrimary(1.0f);
        world.Step();
        // Asserted rather than expected, because a copy left over here would falsify the count of
        // the next case.
        ASSERT_TRUE(Copies().empty()) << what;
    }
}

TEST_F(ShadowTest, RestoringDestroysEveryCopyAtTheEndOfTheFrameAndTheRealBodiesMoveOnAsBefore) {
    const struct {
        const char* name;
        bool slowedAgain;  // while the copies run, as a boost state below 1 does
    } cases[] = {{"slowed once", false}, {"slowed twice", true}};
    for (const auto& c : cases) {
        // Each body gets its own motion, legs along x with a spin about y and arms up y, so mixed
        // up or lost velocities show in the copy and again after the thaw. They are set anew for
        // each case because both cases run in the same level.
        legs->SetVelocity({1, 0, 0});
        legs->SetAngularVelocity({0, 1.5f, 0});
        arms->SetVelocity({0, 2, 0});
        world.Step(3);

        SlowPrimary(0.2f);
        GameObject* copyObject = Copy("Walker(Shadow)");
        ASSERT_NE(copyObject, nullptr) << c.name;
        // The Ref turns false once its object is destroyed, whereas the plain pointer would
        // dangle. After the step that ends the preview only the Refs may be asked.
        const engine::Ref<GameObject> copyRef(copyObject);
        const engine::Ref<GameObject> guardCopy(Copy("Guard(Shadow)"));
        const CharacterPrefab& copy = *copyObject->GetComponent<CharacterPrefab>();
        // Read again in each case, since the hero has moved on by the time the second one starts.
        const glm::vec3 frozenAt = legs->GetTransform().Position();
        const glm::vec3 copyFrom = copy.Rigidbodies()[1]->GetTransform().Position();
        world.Step(30);
        if (c.slowedAgain) {
            SlowPrimary(0.5f);
            EXPECT_EQ(Copies().size(), 2u) << c.name << ": the copies made first go on";
            EXPECT_EQ(Copy("Walker(Shadow)"), copyObject) << c.name;
            // This test leaves Secondary at the normal speed, so the copy stays at 1 while Primary
            // goes from 0.2 to 0.5.
            EXPECT_FLOAT_EQ(AnimatorOf(copy).Speed(), 1.0f)
                << c.name << ": a copy only hears the preview world";
            world.Step(30);
        }

        // The copy moves as the real bodies did; the real ones hold still.
        ExpectVector(copy.Rigidbodies()[0]->Velocity(), {1, 0, 0}, std::string(c.name) + ": copy legs");
        ExpectVector(copy.Rigidbodies()[1]->Velocity(), {0, 2, 0}, std::string(c.name) + ": copy arms");
        // At 2 units per second the arms need a quarter of a second to rise by 0.5, so the copy
        // must really have moved during the frames above and not merely report a velocity.
        EXPECT_GT(copy.Rigidbodies()[1]->GetTransform().Position().y, copyFrom.y + 0.5f) << c.name;
        ExpectVector(legs->GetTransform().Position(), frozenAt, std::string(c.name) + ": frozen legs");

        SlowPrimary(1.0f);

        EXPECT_TRUE(copyRef) << c.name << ": still there until the end of the frame";
        EXPECT_TRUE(copyObject->IsDestroyPending()) << c.name;
        EXPECT_TRUE(guardCopy && guardCopy->IsDestroyPending()) << c.name << ": every copy goes";
        ExpectPainted(*walker, Asset("Material/CommonOpaque"), 2000, std::string(c.name) + ": real object");
        world.Step();
        EXPECT_FALSE(copyRef) << c.name;
        EXPECT_FALSE(guardCopy) << c.name;
        EXPECT_TRUE(Copies().empty()) << c.name;
        // Looked at after the step, together with the destruction. The velocities below must be
        // those from before the freeze, not zero and not something taken over from the copy.
        EXPECT_FALSE(legs->IsKinematic()) << c.name;
        EXPECT_FALSE(arms->IsKinematic()) << c.name;
        world.Step(5);
        ExpectVector(legs->Velocity(), {1, 0, 0}, std::string(c.name) + ": real legs");
        ExpectVector(legs->AngularVelocity(), {0, 1.5f, 0}, std::string(c.name) + ": real legs turning",
                     0.02f);
        ExpectVector(arms->Velocity(), {0, 2, 0}, std::string(c.name) + ": real arms");
        EXPECT_GT(legs->GetTransform().Position().x, frozenAt.x) << c.name;
    }
}

TEST_F(ShadowTest, PausingNeitherMakesNorDestroysCopiesAndOnlyRetimesAnimators) {
    const struct {
        const char* name;
        bool previewing;
    } cases[] = {{"in the normal world", false}, {"during a preview", true}};
    for (const auto& c : cases) {
        SetSecondary(0.5f);
        if (c.previewing) SlowPrimary(0.2f);
        world.Step();  // the copies hear the preview world from their first frame on
        const size_t copies = Copies().size();
        GameObject* copyObject = Copy("Walker(Shadow)");
        // Recorded instead of written out because it depends on the case: normal speed without a
        // preview, and Primary's 0.2 during one.
        const float realSpeed = AnimatorOf(*walker).Speed();

        Pause::Enable();
        world.Step();

        EXPECT_EQ(Copies().size(), copies) << c.name;
        // Comparing the pointer also covers the case without a preview, where it is null before
        // and must stay null. During a preview it shows that the copy was kept and not replaced by
        // a new one.
        EXPECT_EQ(Copy("Walker(Shadow)"), copyObject) << c.name;
        EXPECT_FLOAT_EQ(AnimatorOf(*walker).Speed(), 0.0f) << c.name;
        if (copyObject) {
            EXPECT_FLOAT_EQ(AnimatorOf(*copyObject->GetComponent<CharacterPrefab>()).Speed(), 0.0f) << c.name;
        }

        Pause::Disable();
        world.Step();

        EXPECT_EQ(Copies().size(), copies) << c.name;
        EXPECT_EQ(Copy("Walker(Shadow)"), copyObject) << c.name;
        EXPECT_FLOAT_EQ(AnimatorOf(*walker).Speed(), realSpeed) << c.name;
        if (copyObject) {
            // The copy returns to Secondary's 0.5, not to 1 and not to the real object's 0.2.
            EXPECT_FLOAT_EQ(AnimatorOf(*copyObject->GetComponent<CharacterPrefab>()).Speed(), 0.5f) << c.name;
        }
        // Pausing and resuming must not thaw the real bodies in the middle of a preview, nor
        // freeze them outside one.
        EXPECT_EQ(legs->IsKinematic(), c.previewing) << c.name;

        SlowPrimary(1.0f);
        world.Step();
    }
}

TEST_F(ShadowTest, AnObjectThatStoppedListeningMakesNoCopyAndKeepsItsAnimatorsTimed) {
    const struct {
        const char* name;
        bool destroyed;  // else only DisableCreateShadow, as an enemy's death does
    } cases[] = {{"stopped", false}, {"destroyed", true}};
    for (const auto& c : cases) {
        SetUp();  // a fresh level for each case
        if (c.destroyed)
            engine::Destroy(&walker->GetGameObject());
        else
            walker->DisableCreateShadow();
        // Destruction is carried out in this step. In the destroyed case walker and legs must not
        // be used afterwards, hence the check on c.destroyed below.
        world.Step();

        SlowPrimary(0.2f);

        EXPECT_EQ(Copy("Walker(Shadow)"), nullptr) << c.name;
        ASSERT_NE(Copy("Guard(Shadow)"), nullptr) << c.name << ": the others still make theirs";
        if (!c.destroyed) {
            // Primary is at 0.2 now, yet the hero's animator stays at 1 and its bodies stay free,
            // because it no longer hears the change.
            EXPECT_FLOAT_EQ(AnimatorOf(*walker).Speed(), 1.0f) << c.name;
            EXPECT_FALSE(legs->IsKinematic()) << c.name;
        }
        SlowPrimary(1.0f);
        world.Step();
    }
}

// Objects and components of a tree, each one an entry of the object table.
size_t PiecesOf(const GameObject& object) {
    // Counts the object itself, its components and then each child in the same way: an object with
    // 3 components and one child with 2 gives (1 + 3) + (1 + 2) = 7.
    size_t pieces = 1 + object.Components().size();
    for (const engine::Transform* child : object.GetTransform().Children())
        pieces += PiecesOf(child->GetGameObject());
    return pieces;
}

// The pieces made for a real object's next copy go with it: when it is destroyed, and when it stops
// listening as a dying enemy does, nothing of them is left in the object table.
TEST_F(ShadowTest, AnObjectThatStopsMakingCopiesFreesThePiecesMadeForItsNextOne) {
    const struct {
        const char* name;
        bool destroyed;
    } cases[] = {{"stopped", false}, {"destroyed", true}};
    for (const auto& c : cases) {
        SetUp();
        world.Step(10);  // the pieces of the next copies are made in these frames
        const size_t pieces = PiecesOf(walker->GetGameObject());
        // Taken after the ten frames, so the pieces prepared for the next copy are already in the
        // count. An earlier baseline would let their creation hide their release.
        const size_t before = engine::Object::LiveCount();
        if (c.destroyed)
            engine::Destroy(&walker->GetGameObject());
        else
            walker->DisableCreateShadow();
        world.Step();
        // Stopping frees only the prepared pieces, while destroying frees the real tree too. With
        // 10 pieces the table shrinks by 10 in the first case and by 20 in the second.
        EXPECT_EQ(before - engine::Object::LiveCount(), c.destroyed ? 2 * pieces : pieces)
            << c.name << ": the object's pieces and those made for its copy";
    }
}

TEST_F(ShadowTest, ALevelWithoutAContainerShowsNoPreviewAndRunsOn) {
    engine::Destroy(&container->GetGameObject());
    legs->SetVelocity({1, 0, 0});
    world.Step();
    // The echo level is static and outlives the world, so it is put back to Info below before the
    // expectations run.
    engine::Log::SetMinimumEchoLevel(engine::LogLevel::Exception);  // the missing container is reported

    SlowPrimary(0.2f);
    world.Step();

    engine::Log::SetMinimumEchoLevel(engine::LogLevel::Info);
    EXPECT_EQ(ShadowContainer::Instance(), nullptr);
    EXPECT_FALSE(legs->IsKinematic());
    ExpectVector(legs->Velocity(), {1, 0, 0}, "the real object moves on");
    // Retiming does not depend on the container: the animator slows to 0.2 even though the bodies
    // stay free and nothing is copied.
    EXPECT_FLOAT_EQ(AnimatorOf(*walker).Speed(), 0.2f);
}

TEST_F(ShadowTest, AnObjectBornTaggedForThePreviewWorldBecomesACopyOnItsFirstFrameUnlessItIsOne) {
    SetSecondary(0.5f);
    const struct {
        const char* prefab;
        bool converted;
    } cases[] = {{"Test/Bolt", true}, {"Test/ShadowBolt", false}};
    for (const auto& c : cases) {
        std::string error;
        const GameObject* original = world.GetAssets().LoadPrefab(c.prefab, error);
        ASSERT_NE(original, nullptr) << error;
        GameObject* bolt = engine::Instantiate(*original);
        // Clear may destroy the bolt at the end of the case, and only a Ref can tell that safely.
        const engine::Ref<GameObject> boltRef(bolt);
        // Name and layer are taken before the first step, since that step may change both.
        const std::string name = bolt->Name();
        const int layer = bolt->Layer();

        world.Step();

        const NPCPrefab& npc = *bolt->GetComponent<NPCPrefab>();
        EXPECT_EQ(npc.PhysicalFlow(), PhysicalEnvironment::PhysicalFlow::Secondary) << c.prefab;
        ExpectVector(bolt->GetTransform().Position(), {2, 0, 3},
                     std::string(c.prefab) + ": stays where it is");
        // The bolt is converted in place and not moved under the container. That Clear still
        // removes it below shows that the container knows its copies by registration, not by
        // parenthood.
        EXPECT_EQ(bolt->GetTransform().Parent(), nullptr) << c.prefab;
        if (c.converted) {
            EXPECT_EQ(bolt->Name(), name + "(Shadow)");
            EXPECT_EQ(bolt->Layer(), ShadowLayer());
            EXPECT_EQ(npc.Rigidbodies()[0]->GetGameObject().Layer(), ShadowLayer());
            EXPECT_FLOAT_EQ(AnimatorOf(npc).Speed(), 0.5f);
            ExpectPainted(npc, Asset("Material/CommonOpaque"), 3001, c.prefab);
        } else {
            EXPECT_EQ(bolt->Name(), name);
            EXPECT_EQ(bolt->Layer(), layer);
            // Secondary runs at 0.5, but an object left unconverted is not retimed and keeps its
            // own paint and queue.
            EXPECT_FLOAT_EQ(AnimatorOf(npc).Speed(), 1.0f);
            ExpectPainted(npc, Asset("Material/Paint"), 2000, c.prefab);
        }

        // Only a registered copy goes with the others at the end of a preview.
        container->Clear();
        world.Step();
        EXPECT_EQ(static_cast<bool>(boltRef), !c.converted) << c.prefab;
    }
}

}  // namespace
// The pieces of an object's next copy are made ahead of the stroke; an object that gained or lost a
// piece since (a child, a component) is still copied whole, as it is when the finger goes down.
TEST_F(ShadowTest, AnObjectThatChangedShapeBetweenStrokesIsCopiedAsItIsNow) {
    // Both cases share one level and build on each other: the cap of the first is still on the
    // hero in the second. The arms go last because the pointer to them is dead afterwards.
    const struct {
        const char* change;
        bool addChild;
    } cases[] = {{"a child added", true}, {"a rigid body taken away", false}};
    for (const auto& c : cases) {
        world.Step(10);  // the pieces of the next copies are made in these frames
        GameObject* cap = nullptr;
        if (c.addChild) {
            // No step follows before the slowing, so the prepared pieces cannot have caught up
            // with the new child.
            cap = GameObject::Create("Cap", &walker->GetTransform());
            cap->GetTransform().SetLocalPosition({0, 2, 0});
        } else {
            engine::Destroy(arms);
            world.Step();
        }
        SlowPrimary(0.2f);
        GameObject* copy = Copy("Walker(Shadow)");
        ASSERT_NE(copy, nullptr) << c.change;
        if (c.addChild) {
            engine::Transform* copiedCap = copy->GetTransform().Find("Cap");
            ASSERT_NE(copiedCap, nullptr) << c.change;
            ExpectVector(copiedCap->Position(), cap->GetTransform().Position(), c.change);
        } else {
            std::vector<engine::Rigidbody*> bodies;
            // Searches the copy's own tree instead of asking the humanoid for its list, so a
            // leftover body that no list mentions would be counted too.
            copy->GetComponentsInChildren(bodies);
            EXPECT_EQ(bodies.size(), 1u) << c.change << ": only the legs are left to copy";
        }
        EXPECT_EQ(copy->Layer(), ShadowLayer()) << c.change;
        SlowPrimary(1.0f);
        world.Step();
        EXPECT_TRUE(Copies().empty()) << c.change;
    }
}

}  // namespace shadow_test
