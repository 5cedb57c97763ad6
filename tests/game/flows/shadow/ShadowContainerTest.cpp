#include <gtest/gtest.h>

#include <vector>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/flows/shadow/ShadowScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"

namespace shadow_test {
namespace {

TEST(ShadowContainerTest, ClearingAnEmptyContainerDestroysNothing) {
    engine::World world;
    auto* container = engine::GameObject::Create("Shadows")->AddComponent<ShadowContainer>();
    const engine::Ref<engine::GameObject> bystander(engine::GameObject::Create("Bystander"));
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
        container->AddNpc(*enemy->AddComponent<NPCPrefab>());
        enemies.emplace_back(enemy);
    }
    const engine::Ref<engine::GameObject> unregistered(copy("Stray"));
    engine::Destroy(enemies[1].Get());  // an enemy's copy killed during the preview
    world.Step();

    container->Clear();
    world.Step();

    EXPECT_EQ(container->Character(), nullptr);
    for (const auto& enemy : enemies) EXPECT_FALSE(enemy);
    EXPECT_TRUE(unregistered);
    EXPECT_TRUE(engine::Ref<ShadowContainer>(container));
}

using ShadowContainerPreviewTest = ShadowFixture;

TEST_F(ShadowContainerPreviewTest, TheHerosCopyStillAnswersUntilTheEndOfTheFrameThatClearedIt) {
    SlowPrimary(0.2f);
    CharacterPrefab* hero = container->Character();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(&hero->GetGameObject(), Copy("Walker(Shadow)"));

    SlowPrimary(1.0f);
    container->Clear();  // every restored object clears again in the same frame

    EXPECT_EQ(container->Character(), hero);
    EXPECT_EQ(Copies().size(), 2u);
    world.Step();
    EXPECT_EQ(container->Character(), nullptr);
    EXPECT_TRUE(Copies().empty());
}

}  // namespace
}  // namespace shadow_test
