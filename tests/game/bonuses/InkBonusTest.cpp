/*
 * Plays the ink bonus against a walking hero, frame by frame, and checks how much ink it gives,
 * when it flies, who may take it and what it leaves behind. Start loads the scene and listens for
 * the bonus being taken; WalkTo then drives the hero's body and the world together, so physics,
 * flight and effects advance only while the hero is told to walk or stand. The event handler
 * records the count and the place in the fixture, and the tests compare these with the hero's ink
 * and with the effects found in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/bonuses/ink/InkBody.h"
#include "game/bonuses/ink/InkPrefab.h"
#include "game/combat/Effect.h"
#include "game/path/DrawingScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"

namespace drawing_test {
namespace {

/// The shipped ink bonus at the origin and a hero walking on the level's ground, with the level's ink
/// of 10. The hero's body carries its solid capsule and, like the real hero, a wider attack volume,
/// both of which reach the bonus's triggers.
struct InkBonusTest : DrawingFixture {
    static constexpr float kFrame = 0.02f;

    static json WalkingHero(const glm::vec3& position, float ink) {
        json hero = Hero(position, ink);
        json& body = hero["children"][0];
        body["tag"] = "Character";
        body["layer"] = "Character";
        // WalkTo sets the body's position outright, so gravity is off and rotation frozen: nothing
        // else should pull the hero down or tip it over.
        body["components"].push_back(
            {{"type", "Rigidbody"},
             {"fields", {{"_mass", 60}, {"_useGravity", false}, {"_freezeRotation", true}}}});
        body["components"].push_back(
            {{"type", "CapsuleCollider"},
             {"fields", {{"_center", {0, 0.9, 0}}, {"_radius", 0.35}, {"_height", 1.8}}}});
        // Reaches 0.75 from the same centre as the capsule's 0.35, so the bonus can meet this
        // volume first and the capsule later. Both meetings must count as one taking.
        body["components"].push_back(
            {{"type", "SphereCollider"},
             {"fields", {{"_isTrigger", true}, {"_center", {0, 0.9, 0}}, {"_radius", 0.75}}}});
        return hero;
    }
    static json InkBonus(float value) {
        return {{"prefab", "Bonuses/Ink"},
                {"id", "bonus"},
                {"name", "Bonus"},
                {"overrides", {{"ink", {{"fields", {{"_value", value}}}}}}}};
    }

    void Start(const glm::vec3& hero, float ink, float value) {
        Load(WalkingHero(hero, ink), false, {InkBonus(value)});
        engine::World::Current().Step(1, kFrame);
        // The fixture's counter outlives a single load, and a test may call Start once per case,
        // so it is reset before the new bonus is listened to.
        taken = 0;
        if (auto* body = BonusBody())
            body->CharacterTookBonus.Subscribe([this] {
                ++taken;
                // Recorded inside the event, because the bonus shrinks away afterwards and its
                // place could not be read later.
                takenAt = Named("Bonus")->GetTransform().Position();
            });
    }
    static Bonuses::Ink::InkBody* BonusBody() { return On<Bonuses::Ink::InkBody>("Bonus"); }
    static engine::Transform& HeroBody() { return Named("Body")->GetTransform(); }
    /// Walks the hero's body towards `to` at 4 units a second, one physics step a frame.
    void WalkTo(const glm::vec3& to, int frames) {
        for (int i = 0; i < frames; ++i) {
            const glm::vec3 at = HeroBody().Position();
            const glm::vec3 gap = to - at;
            const float step = 4.0f * kFrame;
            // A step is 4 × 0.02 = 0.08 units, so 8 units take about 100 frames and frames left
            // over are spent standing. The last step lands exactly on `to`, which also keeps a
            // zero gap from being normalized.
            const glm::vec3 next = glm::length(gap) <= step ? to : at + glm::normalize(gap) * step;
            Named("Body")->GetComponent<engine::Rigidbody>()->MovePosition(next);
            engine::World::Current().Step(1, kFrame);
        }
    }
    static std::vector<engine::GameObject*> Effects(const std::string& name) {
        std::vector<VisualEffect::Effect*> all;
        engine::SceneManager::FindObjectsByType(all);
        std::vector<engine::GameObject*> named;
        for (VisualEffect::Effect* e : all)
            if (e->GetGameObject().Name().rfind(name, 0) == 0) named.push_back(&e->GetGameObject());
        return named;
    }

    int taken = 0;
    glm::vec3 takenAt{0.0f};
};

TEST_F(InkBonusTest, TakingABonusAddsItsValueWithinZeroAndTheLevelsInkOnce) {
    struct Case {
        float ink, value, expected;
    };
    // In order: 3 + 5 = 8 fits; 8 + 5 = 13 is cut to the level's 10; 2 - 5 = -3 is raised to 0; a
    // full hero stays at 10 but still takes the bonus.
    const Case cases[] = {{3.0f, 5.0f, 8.0f}, {8.0f, 5.0f, 10.0f}, {2.0f, -5.0f, 0.0f}, {10.0f, 5.0f, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ink " + std::to_string(c.ink) + ", bonus " + std::to_string(c.value));
        engine::World caseWorld;
        Start({0, 0, -8}, c.ink, c.value);
        WalkTo({0, 0, 0}, 150);
        EXPECT_FLOAT_EQ(Ink().Ink(), c.expected);
        EXPECT_EQ(taken, 1) << "the capsule and the attack volume are one hero";
    }
}

TEST_F(InkBonusTest, ABonusFliesToAHeroThatComesNearAndIsTakenOnceThenGoes) {
    Start({0, 0, -8}, 4.0f, 5.0f);
    // This reference is used only up to the end of the flight. The object goes away after that, so
    // later checks look it up by name.
    engine::Transform& bonus = Named("Bonus")->GetTransform();
    ASSERT_EQ(Effects("InkGlow").size(), 1u) << "the waiting bonus glows";
    WalkTo({0, 0, -4.0f}, 60);  // near, but not yet within the pull
    EXPECT_EQ(taken, 0);
    const glm::vec3 start = bonus.Position();
    EXPECT_EQ(start, glm::vec3(0.0f));

    float gap = glm::distance(bonus.Position(), HeroBody().Position());
    int frames = 0;
    // The limit of 120 frames, 2.4 seconds, makes a bonus that never arrives fail the assert after
    // the loop instead of hanging the test.
    while (taken == 0 && frames < 120) {
        WalkTo({0, 0, -2.6f}, 1);  // steps in and stands
        ++frames;
        const float now = glm::distance(bonus.Position(), HeroBody().Position());
        // The gap is not judged on the frame of the taking, when the approach is over. The hero's
        // own steps shrink the gap too, so the proof of flight is the recorded place, which must
        // lie beyond z = -0.5 from a start at 0.
        if (taken == 0) {
            ASSERT_LE(now, gap + 1e-4f) << "it only ever comes nearer, frame " << frames;
        }
        gap = now;
    }
    ASSERT_EQ(taken, 1);
    EXPECT_FLOAT_EQ(Ink().Ink(), 9.0f);
    EXPECT_LT(takenAt.z, -0.5f) << "it flew towards the hero";
    const auto flashes = Effects("InkFlash");
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_LT(glm::distance(flashes[0]->GetTransform().Position(), takenAt), 1e-3f);

    WalkTo({0, 0, -2.6f}, 20);  // it shrinks away
    EXPECT_EQ(Named("Bonus"), nullptr);
    EXPECT_EQ(taken, 1);
    EXPECT_FLOAT_EQ(Ink().Ink(), 9.0f);
    const auto glows = Effects("InkGlow");
    ASSERT_EQ(glows.size(), 1u) << "the glow's last motes fade out";
    EXPECT_FALSE(glows[0]->GetComponent<engine::ParticleSystem>()->IsPlaying());
    WalkTo({0, 0, -2.6f}, 90);
    EXPECT_TRUE(Effects("InkGlow").empty());
    EXPECT_TRUE(Effects("InkFlash").empty());
}

TEST_F(InkBonusTest, ARealBonusFliesOnlyToTheRealHeroAndAPreviewOneOnlyToThePreviewHero) {
    const struct {
        const char* what;
        int flow;  // the bonus's flow tag: 1 real, 2 a preview copy
        const char* heroLayer;
        bool flies;
    } cases[] = {
        {"a real bonus and the real hero", 1, "Character", true},
        {"a real bonus and the preview hero", 1, "Shadow", false},
        {"a preview bonus and the preview hero", 2, "Shadow", true},
        {"a preview bonus and the real hero", 2, "Character", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World caseWorld;
        json hero = WalkingHero({0, 0, -8}, 4.0f);
        // Only the layer differs between the two heroes. The tag stays "Character", so the layer
        // alone has to tell the bonus which hero it is facing.
        hero["children"][0]["layer"] = c.heroLayer;
        json bonus = InkBonus(5.0f);
        bonus["overrides"]["ink"]["fields"]["_physicalFlow"] = c.flow;
        const json shadows = {{"name", "Shadows"}, {"components", {{{"type", "ShadowContainer"}}}}};
        Load(hero, false, {bonus, shadows});
        caseWorld.Step(1, kFrame);
        // A bonus born in the preview world becomes a copy on its first frame, and is named so.
        const engine::Ref<engine::GameObject> watched(Named(c.flow == 2 ? "Bonus(Shadow)" : "Bonus"));
        ASSERT_TRUE(watched);
        const glm::vec3 start = watched->GetTransform().Position();

        WalkTo({0, 0, -2.6f}, 90);  // well within the pull, and stands

        // An empty reference means the bonus was taken and destroyed during the walk, which counts
        // as having flown. Otherwise it must have left its start by more than 0.1.
        const bool moved = !watched || glm::distance(watched->GetTransform().Position(), start) > 0.1f;
        EXPECT_EQ(moved, c.flies);
    }
}

TEST_F(InkBonusTest, AHeroPassingFarAwayLeavesTheBonusWhereItIs) {
    Start({-6, 0, -8}, 4.0f, 5.0f);
    const glm::vec3 start = Named("Bonus")->GetTransform().Position();
    // The path runs parallel to z at x = -6, so the hero is never closer than 6 units. The 16
    // units take about 200 of the 260 frames.
    WalkTo({-6, 0, 8}, 260);
    EXPECT_EQ(taken, 0);
    EXPECT_LT(glm::distance(Named("Bonus")->GetTransform().Position(), start), 1e-4f);
    EXPECT_FLOAT_EQ(Ink().Ink(), 4.0f);
}

}  // namespace
}  // namespace drawing_test
