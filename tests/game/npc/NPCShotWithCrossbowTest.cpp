#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/Accumulator.h"
#include "game/combat/Arrow.h"
#include "game/combat/FightScene.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneManager.h"

namespace fight_test {
namespace {

/// The shipped crossbow enemy called `name` at `position`, facing the hero at the origin from +z.
json Crossbowman(const std::string& name, const glm::vec3& position, const json& overrides = json::object()) {
    json enemy = Enemy(name, position, overrides);
    enemy["prefab"] = "NPC/CrossbowEnemy";
    enemy["rotation"] = {0, 180, 0};
    return enemy;
}

/// Loads the scene and sets the enemy going from its idle stance (its starter is off in the fight
/// scenes).
NPCPrefab& Start(FightFixture& fixture, const json& enemy) {
    fixture.Load({enemy});
    NPCPrefab& npc = FightFixture::EnemyNamed(enemy["name"]);
    npc.StateMachine()->EnableStateMachine();
    return npc;
}

json RecoveryTime(float seconds) {
    return {{"accumulator", {{"fields", {{"_recoveryTime", seconds}}}}}};
}

/// Every bolt in flight, real or preview.
std::vector<engine::GameObject*> Bolts() {
    std::vector<engine::GameObject*> bolts;
    std::vector<Arrow*> arrows;
    for (const auto& scene : engine::World::Current().Scenes())
        for (engine::GameObject* root : scene->Roots()) {
            root->GetComponentsInChildren(arrows);
            for (Arrow* arrow : arrows)
                if (!arrow->GetGameObject().IsDestroyPending()) bolts.push_back(&arrow->GetGameObject());
        }
    return bolts;
}

/// What a run of frames showed: the frames at which a new bolt appeared, and at which the enemy's
/// exclamation mark was up.
struct Watch {
    std::vector<int> shots;
    std::vector<int> marked;
    std::vector<engine::Ref<engine::GameObject>> seen;

    void Run(engine::World& world, int frames, const engine::GameObject& mark, int& frame) {
        for (int end = frame + frames; frame < end; ++frame) {
            world.Step();
            if (mark.ActiveInHierarchy()) marked.push_back(frame);
            for (engine::GameObject* bolt : Bolts()) {
                bool known = false;
                for (const auto& s : seen) known = known || s.Get() == bolt;
                if (known) continue;
                seen.emplace_back(bolt);
                shots.push_back(frame);
            }
        }
    }
    bool MarkedAt(int frame) const {
        for (int m : marked)
            if (m == frame) return true;
        return false;
    }
};

using NPCShotWithCrossbowTest = FightFixture;

TEST_F(NPCShotWithCrossbowTest, AnEnemyInRangeShootsAtEveryRechargeEachShotAnnouncedByTheMark) {
    Start(*this, Crossbowman("Archer", {0, 0, 6}));
    engine::GameObject* mark = testing_support::Named("ExclamationMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->ActiveInHierarchy()) << "no warning before the first aim";

    Watch watch;
    int frame = 0;
    watch.Run(world, 8 * 60, *mark, frame);

    // The crossbow starts empty and charges for 2.5 s; each aim lasts 0.5 s and empties it as it
    // begins, so bolts come about 2.5 s apart.
    ASSERT_GE(watch.shots.size(), 2u);
    EXPECT_GE(watch.shots[0], static_cast<int>((2.5f + 0.5f) * 60) - 2) << "only once recharged";
    for (size_t i = 1; i < watch.shots.size(); ++i) {
        const int gap = watch.shots[i] - watch.shots[i - 1];
        EXPECT_GE(gap, 2.5f * 60 - 2) << "shot " << i;
        EXPECT_LE(gap, (2.5f + 0.6f + 0.5f) * 60 + 4) << "shot " << i;
    }
    for (int shot : watch.shots) {
        EXPECT_TRUE(watch.MarkedAt(shot - 15)) << "the mark is up during the aim before frame " << shot;
        EXPECT_FALSE(watch.MarkedAt(shot + 30)) << "and gone soon after frame " << shot;
    }
    // The bolts fly at the hero and hurt it.
    EXPECT_LT(HealthOf(Hero()), 1.0f);
}

TEST_F(NPCShotWithCrossbowTest, AnAimWhoseAttackAnimationWasCutShootsNothingButStillEmptiesTheCrossbow) {
    NPCPrefab& archer = Start(*this, Crossbowman("Archer", {0, 0, 6}));
    engine::GameObject* mark = testing_support::Named("ExclamationMark");
    Accumulator* accumulator = archer.GetComponent<Accumulator>();
    ASSERT_NE(accumulator, nullptr);

    // Until the first aim begins.
    int frame = 0;
    while (!mark->ActiveInHierarchy() && frame < 6 * 60) {
        world.Step();
        ++frame;
    }
    ASSERT_TRUE(mark->ActiveInHierarchy());
    EXPECT_FALSE(accumulator->IsCharged()) << "emptied as the aim begins";
    // Something knocks the enemy out of its attack animation (as a fall would).
    archer.Body()->Animator()->Play("Idle", 0);

    Watch watch;
    watch.Run(world, 60, *mark, frame);
    EXPECT_TRUE(watch.shots.empty()) << "no bolt from a cut aim";
    EXPECT_FALSE(mark->ActiveInHierarchy()) << "the mark is closed at the aim's end all the same";

    // The next recharge brings the next aim, which is not cut.
    watch.Run(world, 4 * 60, *mark, frame);
    ASSERT_EQ(watch.shots.size(), 1u);
}

TEST_F(NPCShotWithCrossbowTest, APreviewCopyOfTheEnemyShootsOnlyIntoThePreview) {
    Start(*this, Crossbowman("Archer", {0, 0, 6}, RecoveryTime(0.3f)));
    world.Step();
    // The finger goes down before the crossbow has charged: the real world stops.
    PhysicalEnvironment::SetPrimaryFlow({0.0f, 0.0f});
    world.Step();
    ASSERT_NE(CopyOf<NPCPrefab>("Archer"), nullptr);

    std::vector<engine::Ref<engine::GameObject>> previewBolts;
    for (int i = 0; i < 3 * 60; ++i) {
        world.Step();
        for (engine::GameObject* bolt : Bolts()) {
            EXPECT_EQ(bolt->GetComponent<Arrow>()->PhysicalFlow(),
                      PhysicalEnvironment::PhysicalFlow::Secondary);
            bool known = false;
            for (const auto& seen : previewBolts) known = known || seen.Get() == bolt;
            // Shot during a frame's routines, a bolt has turned into a preview copy by its first
            // frame, before the next physics step could let it touch anything real.
            if (known) {
                EXPECT_EQ(bolt->Layer(), engine::World::Current().Settings().NameToLayer("Shadow"))
                    << bolt->Name();
            } else {
                previewBolts.emplace_back(bolt);
            }
        }
    }
    EXPECT_FALSE(previewBolts.empty()) << "the enemy's copy shoots in the preview";
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 1.0f);

    // Lifting the finger clears the preview, its bolts included.
    PhysicalEnvironment::SetPrimaryFlow({1.0f, 0.02f});
    world.Step();
    for (const auto& bolt : previewBolts) EXPECT_FALSE(bolt);
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 1.0f);
}

TEST_F(NPCShotWithCrossbowTest, OnlyAHeroWithinTheRangeSetsTheEnemyShooting) {
    const struct {
        float distance;
        bool shoots;
    } cases[] = {{8.9f, true}, {9.1f, false}, {12.0f, false}};  // the range is 9
    for (const auto& c : cases) {
        engine::World world;
        NPCPrefab& archer = Start(*this, Crossbowman("Archer", {0, 0, c.distance}));
        bool left = false;
        for (int i = 0; i < 90 && !left; ++i) {
            world.Step();
            left = !InState(archer, "Idle");
        }
        EXPECT_EQ(left, c.shoots) << "hero " << c.distance << " away: "
                                  << glm::distance(archer.Body()->GetTransform().Position(),
                                                   Hero().Body()->GetTransform().Position());
    }
}

using AccumulatorTest = FightFixture;

TEST_F(AccumulatorTest, ChargesStrictlyAfterItsRecoveryTimeOfTheEnemysFlowAndSaysSoEveryFrame) {
    const struct {
        float timeScale;
        int emptyFrames;  // quarter-second frames still short of the charge (the last one exactly at it)
    } cases[] = {{1.0f, 8}, {0.5f, 16}};
    for (const auto& c : cases) {
        engine::World world;
        Load({Crossbowman("Archer", {0, 0, 30}, RecoveryTime(2.0f))});  // far out of range: never shoots
        Accumulator& accumulator = *EnemyNamed("Archer").GetComponent<Accumulator>();
        accumulator.Ravage();
        PhysicalEnvironment::SetPrimaryFlow({c.timeScale, c.timeScale * 0.02f});
        int charges = 0;
        const auto id = accumulator.Charged.Subscribe([&charges] { ++charges; });

        for (int i = 0; i < c.emptyFrames; ++i) world.Frame(0.25f);
        EXPECT_FALSE(accumulator.IsCharged()) << "time scale " << c.timeScale;
        EXPECT_EQ(charges, 0);
        world.Frame(0.25f);
        EXPECT_TRUE(accumulator.IsCharged()) << "time scale " << c.timeScale;
        world.Frame(0.25f);
        world.Frame(0.25f);
        EXPECT_EQ(charges, 3) << "raised on every charged frame";

        accumulator.Ravage();
        EXPECT_FALSE(accumulator.IsCharged());
        accumulator.Charged.Unsubscribe(id);
        PhysicalEnvironment::SetPrimaryFlow({1.0f, 0.02f});
    }
}

}  // namespace
}  // namespace fight_test
