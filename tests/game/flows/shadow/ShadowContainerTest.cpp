/*
 * Checks how ShadowContainer keeps track of preview copies and which of them each clearing
 * destroys. Copies are registered directly, through AddCopy or by a real preview, and are then
 * followed with engine::Ref handles that turn false once their object is gone. Destruction takes
 * effect at the end of a frame, so the tests step the world between a clearing and the check of
 * its result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/bonuses/ink/InkPrefab.h"
#include "game/flows/shadow/ShadowContainer.h"
#include "game/flows/shadow/ShadowScene.h"
#include "game/level/Box.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"

namespace shadow_test {
namespace {

TEST(ShadowContainerTest, ClearingAnEmptyContainerDestroysNothing) {
    engine::World world;
    auto* container = engine::GameObject::Create("Shadows")->AddComponent<ShadowContainer>();
    const engine::Ref<engine::GameObject> bystander(engine::GameObject::Create("Bystander"));
    // The bystander carries a hero's component without being registered, so a Clear that searched
    // the scene for such components would be caught here.
    bystander->AddComponent<CharacterPrefab>();

    container->Clear();
    world.Step();

    EXPECT_TRUE(bystander);
    EXPECT_EQ(container->Character(), nullptr);
    EXPECT_EQ(ShadowContainer::Instance(), container);
}

TEST(ShadowContainerTest, ClearDestroysEveryRegisteredCopyPassingOverThoseAlreadyGone) {
    engine::World world;
    auto* container = engine::GameObject::Create("Shadows")->AddComponent<ShadowContainer>();
    auto copy = [&](const char* name) {
        return engine::GameObject::Create(name, &container->GetTransform());
    };
    engine::GameObject* hero = copy("Hero(Shadow)");
    container->SetCharacter(hero->AddComponent<CharacterPrefab>());
    std::vector<engine::Ref<engine::GameObject>> enemies;
    for (const char* name : {"A(Shadow)", "B(Shadow)", "C(Shadow)"}) {
        engine::GameObject* enemy = copy(name);
        container->AddNpc(enemy->AddComponent<NPCPrefab>());
        enemies.emplace_back(enemy);
    }
    // A child of the container that is never registered. Its survival shows that Clear goes by
    // what was registered and not by the container's children.
    const engine::Ref<engine::GameObject> unregistered(copy("Stray"));
    engine::Destroy(enemies[1].Get());  // an enemy's copy killed during the preview
    // The step completes the destruction, so Clear meets an entry whose object no longer exists.
    world.Step();

    container->Clear();
    world.Step();

    EXPECT_EQ(container->Character(), nullptr);
    for (const auto& enemy : enemies) EXPECT_FALSE(enemy);
    EXPECT_TRUE(unregistered);
    EXPECT_TRUE(engine::Ref<ShadowContainer>(container));
}

// One mix of components on a copy, together with the clearing expected to destroy it. Where a copy
// carries two families, the expected clearing shows which one wins: enemy before hero, and
// obstacle before bonus.
struct FilingCase {
    const char* carries;
    bool npc, obstacle, bonus, hero;
    // The one clearing that destroys the copy once filed; none for a copy that is not filed.
    void (ShadowContainer::*clearing)();
};

TEST(ShadowContainerTest, ACopyIsFiledUnderTheFirstFamilyItsObjectCarriesAndOnlyThatClearingDestroysIt) {
    using SC = ShadowContainer;
    const std::vector<FilingCase> cases = {
        {"an enemy", true, false, false, false, &SC::ClearNPC},
        {"a moving obstacle", false, true, false, false, &SC::ClearObstacle},
        {"a bonus", false, false, true, false, &SC::ClearBonus},
        {"the hero", false, false, false, true, &SC::ClearCharacter},
        {"an enemy and the hero", true, false, false, true, &SC::ClearNPC},
        {"an obstacle and a bonus", false, true, true, false, &SC::ClearObstacle},
        {"nothing of a family", false, false, false, false, nullptr},
    };
    const std::vector<void (SC::*)()> clearings = {&SC::ClearCharacter, &SC::ClearNPC, &SC::ClearObstacle,
                                                   &SC::ClearBonus};
    for (const FilingCase& c : cases) {
        SCOPED_TRACE(c.carries);
        engine::World world;
        auto* container = engine::GameObject::Create("Shadows")->AddComponent<ShadowContainer>();
        engine::GameObject* copy = engine::GameObject::Create("Copy(Shadow)", &container->GetTransform());
        if (c.npc) copy->AddComponent<NPCPrefab>();
        if (c.obstacle) copy->AddComponent<Environment::Level::Obstacle::Box>();
        if (c.bonus) copy->AddComponent<Bonuses::Ink::InkPrefab>();
        CharacterPrefab* hero = c.hero ? copy->AddComponent<CharacterPrefab>() : nullptr;
        const engine::Ref<engine::GameObject> filed(copy);

        container->AddCopy(*copy);

        // A copy that carries both an enemy and the hero is filed as an enemy, so the container
        // reports no character although the component is there.
        EXPECT_EQ(container->Character(), c.clearing == &SC::ClearCharacter ? hero : nullptr);
        for (const auto clearing : clearings) {
            // The other clearings run first, while the copy is still there to be wrongly
            // destroyed; its own clearing comes last.
            if (clearing == c.clearing) continue;
            (container->*clearing)();
            // Without this step a wrong destruction would still be pending and the handle would
            // look alive.
            world.Step();
            EXPECT_TRUE(filed) << "another family's clearing destroyed it";
        }
        if (c.clearing) {
            (container->*c.clearing)();
            world.Step();
            EXPECT_FALSE(filed);
        }
    }
}

using ShadowContainerPreviewTest = ShadowFixture;

TEST_F(ShadowContainerPreviewTest, TheHerosCopyStillAnswersUntilTheEndOfTheFrameThatClearedIt) {
    SlowPrimary(0.2f);
    CharacterPrefab* hero = container->Character();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(&hero->GetGameObject(), Copy("Walker(Shadow)"));

    SlowPrimary(1.0f);
    // The second clearing meets copies that are already marked for destruction but still present,
    // and has to leave the hero's copy answering until the frame ends.
    container->Clear();  // every restored object clears again in the same frame

    EXPECT_EQ(container->Character(), hero);
    // The two are the copies of the walker and the guard, still children of the container until
    // the step below.
    EXPECT_EQ(Copies().size(), 2u);
    world.Step();
    EXPECT_EQ(container->Character(), nullptr);
    EXPECT_TRUE(Copies().empty());
}

}  // namespace
}  // namespace shadow_test
