/*
 * Checks the warnings that pop up when a drawing is rejected, by raising the ResetDraw event
 * directly instead of drawing a forbidden path. The scene holds an active and a disabled spawner,
 * and each warning appears as a child of its spawner. Counting children therefore tells how many
 * warnings are alive, from the moment they pop up until they have faded and gone.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/hero/PathDrawStateInPrimaryFlow.h"
#include "game/path/DrawingScene.h"
#include "game/ui/Message.h"
#include "platform/ui/CanvasGroup.h"

namespace drawing_test {
namespace {

using StateMachines::Humanoids::Character::State::PathDraw::PathDrawStateInPrimaryFlow;

/// Two spawners of the shipped warning, one of them switched off, under one canvas.
struct WorningMessagesTest : DrawingFixture {
    void SetUp() override {
        DrawingFixture::SetUp();
        auto spawner = [](const std::string& name, bool enabled) {
            const json template_ = {{"prefab", "UI/WarningMessage"}};
            // The flag goes on the component, not on the object, so the muted spawner can still be
            // found by name and its children counted.
            const json spawn = {
                {"type", "WorningMessages"}, {"enabled", enabled}, {"fields", {{"_worning", template_}}}};
            return json{
                {"name", name}, {"layer", "UI"}, {"components", {{{"type", "RectTransform"}}, spawn}}};
        };
        const json canvas = {{"name", "Interface"},
                             {"components", {{{"type", "Canvas"}}}},
                             {"children", {spawner("Warnings", true), spawner("Muted", false)}}};
        assets.Write("scenes/Warnings.json", json{{"objects", {canvas}}}.dump());
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow("Warnings", false, &error)) << error;
    }

    // The spawners have no children in the scene, so every child counted here is a warning.
    static size_t Shown(const std::string& spawner) {
        return Named(spawner)->GetTransform().Children().size();
    }
};

TEST_F(WorningMessagesTest, EachForbiddenHitPopsUpOneWarningFromTheActiveSpawnerOnly) {
    // No frame is stepped between the two events or before the count, so each copy must be made
    // during Raise itself, and the second must not replace the first.
    PathDrawStateInPrimaryFlow::ResetDraw.Raise();
    PathDrawStateInPrimaryFlow::ResetDraw.Raise();

    ASSERT_EQ(Shown("Warnings"), 2u);
    EXPECT_EQ(Shown("Muted"), 0u);
    for (const engine::Transform* copy : Named("Warnings")->GetTransform().Children())
        EXPECT_NE(copy->GetGameObject().GetComponent<Message>(), nullptr);
}

TEST_F(WorningMessagesTest, AWarningShowsForAWhileThenFadesAndGoesByItself) {
    PathDrawStateInPrimaryFlow::ResetDraw.Raise();
    ASSERT_EQ(Shown("Warnings"), 1u);
    // This refers to a component of the copy, so it may be read only while the copy exists. The
    // last check counts the children instead.
    const engine::CanvasGroup& group =
        *Named("Warnings")->GetTransform().Children()[0]->GetGameObject().GetComponent<engine::CanvasGroup>();

    world.Step(60);
    EXPECT_EQ(group.Alpha(), 1.0f) << "still at full strength after a second";
    // The steps add up to 60, 84 and 120 frames: full strength, partly faded, gone.
    world.Step(24);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    world.Step(36);
    EXPECT_EQ(Shown("Warnings"), 0u) << "gone within two seconds";
}

}  // namespace
}  // namespace drawing_test
