/*
 * Checks the animator helpers on small controllers written as JSON: finding a tag among the
 * current states, making one animator follow another, and looking up a clip's length. Following
 * depends on names: a state is taken over only if it is called like a clip, and the first layer
 * with such a state ends the search. The controllers therefore mix states named after their clip,
 * named otherwise and without a clip. The world is never stepped, so the times read back are
 * exactly those given to Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/AnimatorExtension.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace {

using engine::Animator;

/// Two controllers with the same layers and state names (so animators of either can follow the
/// other), and one whose states play no clip.
///
/// "Base Layer": Idle (clip Idle), Run (clip Run, tag Move), Dash (clip Run, tag Attack: named after
/// no clip), Pose (no clip). "Upper": Rest (no clip), Wave (clip Wave, tag Attack).
void WriteControllers(const testing_support::TestAssets& files) {
    files.Write("resources/Test/Idle.json", R"({"type": "AnimationClip", "fields": {"_length": 2}})");
    files.Write("resources/Test/Run.json", R"({"type": "AnimationClip", "fields": {"_length": 0.5}})");
    files.Write("resources/Test/Wave.json", R"({"type": "AnimationClip", "fields": {"_length": 1}})");
    // One text serves both controllers, so they match in every layer and state and differ only in
    // being separate assets.
    const std::string layers = R"("_layers": [
        {"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"asset": "Test/Idle"}, "loop": true},
            {"name": "Run", "tag": "Move", "clip": {"asset": "Test/Run"}, "loop": true},
            {"name": "Dash", "tag": "Attack", "clip": {"asset": "Test/Run"}, "loop": true},
            {"name": "Pose", "loop": true}]},
        {"name": "Upper", "defaultState": "Rest", "states": [
            {"name": "Rest", "loop": true},
            {"name": "Wave", "tag": "Attack", "clip": {"asset": "Test/Wave"}, "loop": true}]}])";
    files.Write("resources/Test/Body.json", R"({"type": "AnimatorController", "fields": {)" + layers + "}}");
    files.Write("resources/Test/OtherBody.json",
                R"({"type": "AnimatorController", "fields": {)" + layers + "}}");
    // The tag is there but no clip is, which separates having the tag from playing a clip.
    files.Write("resources/Test/Clipless.json", R"({"type": "AnimatorController", "fields": {"_layers": [
        {"name": "Base Layer", "states": [{"name": "Stand", "tag": "Attack"}]}]}})");
}

/// Collects the errors logged while it lives, keeping them off the test output.
struct Errors {
    Errors() {
        // Only the echo is turned down; the callback still receives messages of level Error.
        engine::Log::SetMinimumEchoLevel(engine::LogLevel::Exception);
        id = engine::Log::AddCallback([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) messages.emplace_back(message);
        });
    }
    ~Errors() {
        // The callback holds this object's address, so it has to be removed before the object
        // goes.
        engine::Log::RemoveCallback(id);
        engine::Log::SetMinimumEchoLevel(engine::LogLevel::Info);
    }
    std::vector<std::string> messages;
    int id;
};

struct AnimatorExtensionTest : ::testing::Test {
    // Members are built in this order: the folder, its contents, then the world that loads from
    // it. They go in reverse, so the world is gone before its files are.
    testing_support::TestAssets files;
    bool written = (WriteControllers(files), true);
    engine::World world;

    static Animator* Make(const char* name, const char* controller) {
        auto* animator = engine::GameObject::Create(name)->AddComponent<Animator>();
        // Without a controller name the animator stays bare, for the cases that need one with
        // nothing to play.
        if (controller) animator->SetController(engine::Assets::Load<engine::AnimatorController>(controller));
        return animator;
    }
    static std::string State(const Animator& a, int layer) { return a.GetCurrentStateInfo(layer).FullName(); }
    static float Time(const Animator& a, int layer) { return a.GetCurrentStateInfo(layer).NormalizedTime(); }
};

TEST_F(AnimatorExtensionTest, CheckPlayingAnimationLooksAtEveryLayerOfAnimatorsThatPlayClips) {
    // A layer on which nothing is played stays in its default, Idle or Rest, and neither carries a
    // tag. The Clipless case is false although its state Stand is tagged Attack, because the
    // controller has no clips.
    const struct {
        const char* name;
        const char* controller;
        const char* base;   // state played on layer 0, or none
        const char* upper;  // state played on layer 1, or none
        bool expected;
    } cases[] = {
        {"tagged state on the base layer", "Test/Body", "Dash", nullptr, true},
        {"tagged state only on a later layer", "Test/Body", "Run", "Wave", true},
        {"no current state carries the tag", "Test/Body", "Run", nullptr, false},
        {"tagged state of a controller without clips", "Test/Clipless", nullptr, nullptr, false},
        {"no controller", nullptr, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        Animator* animator = Make(c.name, c.controller);
        if (c.base) animator->Play(c.base, 0);
        if (c.upper) animator->Play(c.upper, 1);
        EXPECT_EQ(AnimatorExtension::CheckPlayingAnimation(*animator, "Attack"), c.expected) << c.name;
    }
}

TEST_F(AnimatorExtensionTest, SynchronizePlaysTheFirstStateNamedAfterAClipAtItsTime) {
    // Run is also the name of a clip, so it is taken at 0.4 and Wave on the next layer is ignored.
    // Dash plays the clip Run but no clip is called Dash, so the search goes on to Wave at 0.7 and
    // the base layer is left in Idle.
    const struct {
        const char* name;
        const char* base;  // what the first animator plays on each layer, at 0.4 and 0.7
        const char* upper;
        const char* expectedBase;  // what the second then plays, and from when
        float expectedBaseTime;
        const char* expectedUpper;
        float expectedUpperTime;
    } cases[] = {
        {"only the first match is taken", "Run", "Wave", "Base Layer.Run", 0.4f, "Upper.Rest", 0.0f},
        {"a state named after no clip is passed over", "Dash", "Wave", "Base Layer.Idle", 0.0f, "Upper.Wave",
         0.7f},
        {"a state without a clip is passed over", "Pose", "Wave", "Base Layer.Idle", 0.0f, "Upper.Wave",
         0.7f},
        {"nothing to follow plays nothing", "Pose", "Rest", "Base Layer.Idle", 0.0f, "Upper.Rest", 0.0f},
    };
    for (const auto& c : cases) {
        Animator* first = Make("First", "Test/Body");
        Animator* second = Make("Second", "Test/Body");
        first->Play(c.base, 0, 0.4f);
        first->Play(c.upper, 1, 0.7f);

        // The first argument is the follower and the second is the one it follows.
        AnimatorExtension::Synchronize(*second, *first);

        EXPECT_EQ(State(*second, 0), c.expectedBase) << c.name;
        EXPECT_FLOAT_EQ(Time(*second, 0), c.expectedBaseTime) << c.name;
        EXPECT_EQ(State(*second, 1), c.expectedUpper) << c.name;
        EXPECT_FLOAT_EQ(Time(*second, 1), c.expectedUpperTime) << c.name;
    }
}

TEST_F(AnimatorExtensionTest, SynchronizeAcrossControllersLogsAnErrorAndFollowsAnyway) {
    Animator* first = Make("Hero", "Test/Body");
    Animator* second = Make("HeroCopy", "Test/OtherBody");
    first->Play("Run", 0, 0.25f);
    // Made only now, so it collects just what Synchronize logs.
    Errors errors;

    AnimatorExtension::Synchronize(*second, *first);

    // The layers are equal, so the complaint is about the controllers being different assets. It
    // is only a report, and the state is still taken over by name.
    EXPECT_EQ(errors.messages,
              std::vector<std::string>{
                  "No Synchronize between HeroCopy (engine::Animator) and Hero (engine::Animator)"});
    EXPECT_EQ(State(*second, 0), "Base Layer.Run");
    EXPECT_FLOAT_EQ(Time(*second, 0), 0.25f);
}

TEST_F(AnimatorExtensionTest, SynchronizeOfListsPairsByIndexOrRefusesListsOfDifferentLengths) {
    Animator* firstA = Make("A", "Test/Body");
    Animator* firstB = Make("B", "Test/Body");
    Animator* secondA = Make("A2", "Test/Body");
    Animator* secondB = Make("B2", "Test/Body");
    firstA->Play("Run", 0, 0.25f);
    firstB->Play("Dash", 0, 0.5f);
    firstB->Play("Wave", 1, 0.75f);
    const std::vector<engine::Ref<Animator>> first{firstA, firstB};

    {
        // Kept in its own scope so that it is gone before the next collector is made. Its
        // destructor sets the echo level back to Info, which would undo the setting of one still
        // alive.
        Errors errors;
        AnimatorExtension::Synchronize(std::vector<engine::Ref<Animator>>{secondA}, first);
        EXPECT_EQ(errors.messages,
                  std::vector<std::string>{"Different lenght between [A2 (engine::Animator)] and "
                                           "[A (engine::Animator), B (engine::Animator)]"});
        EXPECT_EQ(State(*secondA, 0), "Base Layer.Idle") << "nothing is played";
    }

    Errors errors;
    AnimatorExtension::Synchronize(std::vector<engine::Ref<Animator>>{secondA, secondB}, first);
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(State(*secondA, 0), "Base Layer.Run");
    EXPECT_FLOAT_EQ(Time(*secondA, 0), 0.25f);
    // The partner of this animator plays Dash on its base layer, which is passed over, so only
    // Wave on the upper layer arrives, at 0.75.
    EXPECT_EQ(State(*secondB, 0), "Base Layer.Idle");
    EXPECT_EQ(State(*secondB, 1), "Upper.Wave");
    EXPECT_FLOAT_EQ(Time(*secondB, 1), 0.75f);
}

TEST_F(AnimatorExtensionTest, GetTimeIsTheLengthOfTheClipOfThatName) {
    const Animator* body = Make("Body", "Test/Body");
    const Animator* bare = Make("Bare", nullptr);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetTime(*body, "Run"), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetTime(*body, "Wave"), 1.0f);
    // Dash plays the 0.5 long clip Run, but the lookup goes by clip name and an unknown name gives
    // 0, just as an animator without a controller does.
    EXPECT_FLOAT_EQ(AnimatorExtension::GetTime(*body, "Dash"), 0.0f) << "a state's name is not a clip's";
    EXPECT_FLOAT_EQ(AnimatorExtension::GetTime(*bare, "Run"), 0.0f);
}

}  // namespace
