/*
 * Checks what a blow on a humanoid sets off besides lost health: a visual effect in the scene and
 * a vibration request to the device. HitScene loads a small written scene holding one shipped
 * prefab. The tests strike its Body through ApplyDamage, then count the effects found in the scene
 * and the requests noted by the recording plugin. The world has to be stepped for the burst to
 * show and for the spent effect to go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/combat/Effect.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/Humanoid.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "support/RecordingVibrationPlugin.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace {

using testing_support::Named;
using testing_support::RecordingVibrationPlugin;

/// A shipped humanoid standing on the ground away from the origin, with the vibration output of the
/// start-up scene beside it and a device that can vibrate.
struct HitScene {
    explicit HitScene(const std::string& prefab) {
        _files.CopyShipped({"prefabs", "resources"});
        // The ground box is 0.5 high and centred at -0.25, so its top lies at y 0, where the
        // fighter stands.
        _files.Write("scenes/Hits.json", R"({"objects": [
            {"name": "Output", "components": [{"type": "MobileVibration", "fields": {
                "_settings": {"asset": "User/UserSettings"}}}]},
            {"name": "Ground", "position": [0, -0.25, 0], "components": [
                {"type": "BoxCollider", "fields": {"_size": [30, 0.5, 30]}}]},
            {"prefab": ")" + prefab + R"(", "name": "Fighter", "position": [3, 0, 5]}]})");
        std::string error;
        EXPECT_TRUE(world.LoadSceneNow("Hits", false, &error)) << error;
        world.Step(2);
    }
    static Body& FighterBody() { return *Named("Fighter")->GetComponent<Humanoid>()->Body(); }
    static std::vector<VisualEffect::Effect*> Effects() {
        std::vector<VisualEffect::Effect*> all;
        engine::SceneManager::FindObjectsByType(all);
        return all;
    }

    // Declared ahead of the files and the world, so it is built first and destroyed last: a world
    // being torn down still has both.
    RecordingVibrationPlugin device;

private:
    testing_support::TestAssets _files;

public:
    engine::World world;
};

TEST(HitEffectsTest, AnEnemyShowsAnEffectAndShakesForEachBlowDownToZeroOnly) {
    struct Case {
        float health;  ///< After the blow.
        int effects;
    };
    const Case cases[] = {{2.0f, 1}, {0.0f, 1}, {-1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("health " + std::to_string(c.health));
        HitScene scene("NPC/Enemy");
        // Starting one point higher makes the blow of 1 end on c.health. The last case therefore
        // starts at 0 and ends at -1, a blow on a body that had nothing left.
        HitScene::FighterBody().HealthContainer()->SetHealth(c.health + 1.0f);
        const std::size_t before = HitScene::Effects().size();
        const std::size_t shaken = scene.device.requests.size();
        HitScene::FighterBody().ApplyDamage(1.0f);
        EXPECT_EQ(HitScene::Effects().size() - before, static_cast<std::size_t>(c.effects));
        EXPECT_EQ(scene.device.requests.size() - shaken, static_cast<std::size_t>(c.effects));
    }
}

TEST(HitEffectsTest, ABlowOnTheHeroBurstsWhereItsBodyIsAndTheEffectGoesOnceItIsOver) {
    HitScene scene("Characters/Hero");
    ASSERT_TRUE(HitScene::Effects().empty());
    const glm::vec3 body = HitScene::FighterBody().GetTransform().Position();
    HitScene::FighterBody().ApplyDamage(0.25f);

    const auto effects = HitScene::Effects();
    ASSERT_EQ(effects.size(), 1u);
    // A reference into the world: it may be used up to the long step below, which removes the
    // effect.
    const engine::GameObject& effect = effects[0]->GetGameObject();
    EXPECT_LT(glm::distance(effect.GetTransform().Position(), body), 1e-4f);
    EXPECT_EQ(effect.GetTransform().Parent(), nullptr) << "at the scene's top level, so it outlives the hero";
    ASSERT_EQ(scene.device.requests.size(), 1u);
    EXPECT_EQ(scene.device.requests[0].milliseconds, 80);
    EXPECT_GE(scene.device.requests[0].amplitude, 140);
    EXPECT_LT(scene.device.requests[0].amplitude, 200);

    scene.world.Step(3);
    const auto* particles = effect.GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->Particles().empty()) << "the burst is showing";
    scene.world.Step(90);
    EXPECT_TRUE(HitScene::Effects().empty()) << "a spent effect is removed";
}

}  // namespace
