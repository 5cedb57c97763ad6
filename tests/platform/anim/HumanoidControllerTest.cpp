/*
 * Checks the project's own humanoid and shield bearer controllers, rather than a graph made for
 * the test. Some tests read the controllers' parameters, states and clips directly; others build a
 * body, set parameters, step the world and look at the state, its tag and the clip events heard.
 * The last one needs no stepping: it samples the clips onto a mannequin and measures heights above
 * the ground. The event handlers are registered during static initialization, before a test body
 * runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"

using namespace engine;

namespace {

/// Writes down the attack events of the humanoid's clips.
class HumanoidEventProbe : public Component {
    INK_OBJECT(HumanoidEventProbe, Component)

public:
    // Keeps order and repeats, so one comparison shows a missing, doubled or misplaced event.
    std::vector<std::string> heard;
    void StartAttack() { heard.push_back("StartAttack"); }
    void AttackSound() { heard.push_back("AttackSound"); }
    void EndAttack() { heard.push_back("EndAttack"); }
};

}  // namespace

// The unnamed namespace is closed around this line, so the macro expands at global scope.
INK_REGISTER(HumanoidEventProbe)

namespace {

// Runs before main. The && stops at the first registration that fails and leaves the flag false,
// which the attack test asserts on before it relies on the events.
const bool humanoidEventsRegistered =
    AnimationEvents::Register<HumanoidEventProbe>("StartAttack", &HumanoidEventProbe::StartAttack) &&
    AnimationEvents::Register<HumanoidEventProbe>("AttackSound", &HumanoidEventProbe::AttackSound) &&
    AnimationEvents::Register<HumanoidEventProbe>("EndAttack", &HumanoidEventProbe::EndAttack);

// Used both as the step and as the divisor that turns a clip's seconds into frames, so the two
// uses must keep the same value.
constexpr float kFrame = 0.125f;

/// The game's humanoid controller, from the project's own assets.
struct HumanoidControllerTest : ::testing::Test {
    // Declared first, so it is built before the controllers are loaded and destroyed after the
    // other members.
    World world;
    AnimatorController* controller = Assets::Load<AnimatorController>("Animation/Humanoid");
    AnimatorController* shieldBearer = Assets::Load<AnimatorController>("Animation/ShieldBearer");

    // Gives each case a fresh body, so parameters and states do not carry over. The animator
    // starts with the humanoid controller; a caller may replace it through SetController.
    Animator* MakeHumanoid(const std::string& name) {
        GameObject* body = GameObject::Create(name);
        HumanoidSkeleton::BuildStandard(*body);
        auto* animator = body->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }
};

TEST_F(HumanoidControllerTest, OffersTheParametersTheGameSets) {
    ASSERT_NE(controller, nullptr);
    struct Expected {
        const char* name;
        AnimatorParameterType type;
    };
    // Dead is a Bool, although the cases further down raise it through SetTrigger, which sets
    // bools as well.
    const Expected expected[] = {
        {"Run", AnimatorParameterType::Bool},   {"Attack", AnimatorParameterType::Trigger},
        {"Number", AnimatorParameterType::Int}, {"Fall", AnimatorParameterType::Trigger},
        {"Dead", AnimatorParameterType::Bool},  {"Stop", AnimatorParameterType::Bool}};
    for (const Expected& e : expected) {
        const int index = controller->FindParameter(e.name);
        // Has to stop the test here: a negative index cast to size_t would become a huge one in
        // the next line.
        ASSERT_GE(index, 0) << e.name;
        EXPECT_EQ(controller->Parameters()[static_cast<size_t>(index)].type, e.type) << e.name;
    }
}

TEST_F(HumanoidControllerTest, EveryStateIsNamedAfterTheClipItPlays) {
    for (AnimatorController* each : {controller, shieldBearer}) {
        ASSERT_NE(each, nullptr);
        SCOPED_TRACE(each->Name());
        // Preview copies find the state to play by the name of the original's clip.
        size_t states = 0;
        for (const AnimatorController::Layer& layer : each->Layers())
            for (const AnimatorController::State& state : layer.states) {
                // Counts across all layers, for the comparison with Clips() below.
                ++states;
                // An assertion rather than an expectation, because the next line reads through the
                // clip.
                ASSERT_NE(state.clip.Get(), nullptr) << state.name;
                EXPECT_EQ(state.clip->Name(), state.name);
            }
        // Clips() must have as many entries as there are states in all layers together.
        EXPECT_EQ(each->Clips().size(), states);
    }
}

TEST_F(HumanoidControllerTest, AShieldBearerReelsFromABlowByJumpingBackOrLosingItsShield) {
    ASSERT_NE(shieldBearer, nullptr);
    struct Case {
        int number;
        const char* trigger;
        const char* state;
        const char* tag;
    };
    // The trigger picks the kind of reaction and Number the variant: 1 gives DropShield with Fall
    // but Death1 with Dead.
    const Case cases[] = {{0, "Fall", "Rebound", "Fall"},
                          {1, "Fall", "DropShield", "Fall"},
                          {2, "Attack", "Attack2", "Attack"},
                          {1, "Dead", "Death1", "Death"}};
    for (const Case& c : cases) {
        Animator* a = MakeHumanoid(c.state);
        // Takes the place of the humanoid controller that MakeHumanoid set, before any parameter
        // is given.
        a->SetController(shieldBearer);
        // Number is in place before the frame that acts on the trigger, so that frame can choose
        // the variant by it.
        a->SetInteger("Number", c.number);
        a->SetTrigger(c.trigger);
        world.Step(1, kFrame);
        EXPECT_EQ(a->GetCurrentStateInfo(0).ShortName(), c.state);
        EXPECT_EQ(a->GetCurrentStateInfo(0).Tag(), c.tag) << c.state;
    }
}

TEST_F(HumanoidControllerTest, ParametersChooseTheAnimations) {
    ASSERT_NE(controller, nullptr);
    using Action = std::function<void(Animator&)>;
    struct Case {
        const char* what;
        std::vector<Action> beforeEachFrame;
        const char* state;
        const char* tag;
    };
    // Makes an action that sets Number and then the trigger. The inner lambda captures by value
    // because it outlives this call; `trigger` is a bare pointer, so it should be a string
    // literal, as in the cases here.
    auto number = [](int n, const char* trigger) -> Action {
        return [n, trigger](Animator& a) {
            a.SetInteger("Number", n);
            a.SetTrigger(trigger);
        };
    };
    // Number 4 still ends in Attack2, so the last attack also takes higher numbers. In the death
    // row the body enters Death1 in the first frame, and the Fall and Attack of the next two must
    // not move it.
    const Case cases[] = {
        {"standing", {[](Animator&) {}}, "Idle", ""},
        {"running", {[](Animator& a) { a.SetBool("Run", true); }}, "Run", ""},
        {"running stopped",
         {[](Animator& a) { a.SetBool("Run", true); }, [](Animator& a) { a.SetBool("Run", false); }},
         "Idle",
         ""},
        {"stop overrides run",
         {[](Animator& a) {
             // Run alone leads to Run within one frame, as an earlier row shows; with Stop set as
             // well the body stays in Idle.
             a.SetBool("Run", true);
             a.SetBool("Stop", true);
         }},
         "Idle",
         ""},
        {"attack 0", {number(0, "Attack")}, "Attack0", "Attack"},
        {"attack 1", {number(1, "Attack")}, "Attack1", "Attack"},
        {"attack 2", {number(2, "Attack")}, "Attack2", "Attack"},
        {"attack numbers beyond the last", {number(4, "Attack")}, "Attack2", "Attack"},
        {"attack while running",
         {[](Animator& a) { a.SetBool("Run", true); }, number(0, "Attack")},
         "Attack0",
         "Attack"},
        {"fall 0", {number(0, "Fall")}, "Fall0", "Fall"},
        {"fall 1 interrupts an attack", {number(0, "Attack"), number(1, "Fall")}, "Fall1", "Fall"},
        {"death 0 (set the way the game sets it, as a trigger)", {number(0, "Dead")}, "Death0", "Death"},
        {"death 1", {number(1, "Dead")}, "Death1", "Death"},
        {"nothing leaves death",
         {number(1, "Dead"), number(1, "Fall"), number(0, "Attack")},
         "Death1",
         "Death"},
    };
    for (const Case& c : cases) {
        Animator* a = MakeHumanoid(c.what);
        // One frame per action, so "fall 1 interrupts an attack" is in Attack0 for a frame before
        // Number changes to 1 and Fall is set.
        for (const Action& act : c.beforeEachFrame) {
            act(*a);
            world.Step(1, kFrame);
        }
        const AnimatorStateInfo info = a->GetCurrentStateInfo(0);
        EXPECT_EQ(info.ShortName(), c.state) << c.what;
        EXPECT_EQ(info.Tag(), c.tag) << c.what;
    }
}

TEST_F(HumanoidControllerTest, AnAttackOpensAndClosesItsStrikeAndReturnsToWhatTheBodyDoes) {
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(humanoidEventsRegistered);
    // Six attacks: three variants, each from standing and from running. Every attacker has its own
    // probe, so those still being stepped from earlier rounds add nothing to the list checked.
    for (const bool running : {false, true})
        for (const int variant : {0, 1, 2}) {
            Animator* a = MakeHumanoid("attacker");
            auto* probe = a->GetGameObject().AddComponent<HumanoidEventProbe>();
            // Stays set during the attack, so it decides which state the body returns to.
            a->SetBool("Run", running);
            a->SetInteger("Number", variant);
            a->SetTrigger("Attack");
            world.Step(1, kFrame);
            // Read after the first frame, when the attack is the current state; before that it
            // would be the length of the default state.
            const float seconds = a->GetCurrentStateInfo(0).Length();
            EXPECT_TRUE(a->GetCurrentStateInfo(0).IsTag("Attack"));
            // Rounds up to whole frames and adds one for the exit. A length of 1.1 s would give
            // 1.1 / 0.125 = 8.8, so 9 + 1 = 10 frames, on top of the one already run.
            world.Step(static_cast<int>(std::ceil(seconds / kFrame)) + 1, kFrame);
            EXPECT_EQ(probe->heard, (std::vector<std::string>{"StartAttack", "AttackSound", "EndAttack"}))
                << "attack " << variant;
            EXPECT_EQ(a->GetCurrentStateInfo(0).ShortName(), running ? "Run" : "Idle")
                << "attack " << variant;
        }
}

/// Heights of the mannequin's lowest sole and of its lowest point (soles and joints).
struct Heights {
    float lowestSole;
    // Never above lowestSole, since the search for it starts there.
    float lowestPoint;
};
/// Poses a standard mannequin as `clip` stands `seconds` into it.
Heights PoseAt(HumanoidSkeleton& skeleton, const AnimationClip& clip, float seconds) {
    std::array<glm::vec3, kHumanBoneCount> positions;
    std::array<glm::quat, kHumanBoneCount> rotations;
    for (size_t b = 0; b < kHumanBoneCount; ++b) {
        const auto bone = static_cast<HumanBone>(b);
        // Sampling starts from the rest pose, so a bone that the clip leaves untouched keeps it,
        // and nothing remains of the pose applied before.
        positions[b] = skeleton.RestPosition(bone);
        rotations[b] = skeleton.RestRotation(bone);
        clip.SampleRotation(bone, seconds, rotations[b]);
        clip.SamplePosition(bone, seconds, positions[b]);
    }
    skeleton.ApplyPose(positions, rotations);
    // The left lower leg's rest position is reused as the offset of the sole within the lower
    // leg's own space, for the right leg too. TransformPoint then carries it through the current
    // pose.
    const glm::vec3 shin = HumanoidSkeleton::StandardRestPosition(HumanBone::LowerLegLeft);
    const float left = skeleton.Bone(HumanBone::LowerLegLeft)->TransformPoint(shin).y;
    const float right = skeleton.Bone(HumanBone::LowerLegRight)->TransformPoint(shin).y;
    // Both begin at the lower sole; the loop then brings lowestPoint down to any joint that lies
    // deeper.
    Heights h{std::min(left, right), std::min(left, right)};
    for (size_t b = 0; b < kHumanBoneCount; ++b)
        h.lowestPoint = std::min(h.lowestPoint, skeleton.Bone(static_cast<HumanBone>(b))->Position().y);
    return h;
}

TEST_F(HumanoidControllerTest, TheMannequinNeitherSinksIntoTheGroundNorFloatsAboveIt) {
    ASSERT_NE(controller, nullptr);
    // One mannequin serves all clips, because PoseAt sets every bone anew.
    HumanoidSkeleton& skeleton = *HumanoidSkeleton::BuildStandard(*GameObject::Create("Mannequin"));
    // Used in both directions: nothing may lie deeper than this below the ground, and a sole must
    // come at least this near to it once per clip.
    constexpr float kTolerance = 0.03f;
    constexpr float kFlesh = 0.08f;  // a knee or hip on the ground has its joint this high
    // A copy of the list, so adding the shield bearer's clips does not change the controller.
    std::vector<const AnimationClip*> clips = controller->Clips();
    ASSERT_NE(shieldBearer, nullptr);
    // Adds only clips not yet listed, so one shared by both controllers is measured once.
    for (const AnimationClip* clip : shieldBearer->Clips())
        if (std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    for (const AnimationClip* clip : clips) {
        const std::string name = clip->Name();
        // rfind with position 0 tests for a prefix, so Death0 and Death1 both match. Run and the
        // deaths are let off the floating check at each sample, but not the other two.
        const bool standing = name != "Run" && name.rfind("Death", 0) != 0;
        // Starts well above the tolerance, so a clip whose soles never come near the ground fails
        // the check after the loop.
        float lowestSoleEver = 1.0f;
        // Takes 51 samples, both ends included: i = 0 is the start and i = 50 the full length. A 2
        // s clip would be sampled every 0.04 s.
        for (int i = 0; i <= 50; ++i) {
            const float seconds = clip->Length() * static_cast<float>(i) / 50.0f;
            const Heights h = PoseAt(skeleton, *clip, seconds);
            EXPECT_GT(h.lowestPoint, -kTolerance) << name << " at " << seconds << " s";
            if (standing) {
                EXPECT_LT(h.lowestPoint, kFlesh) << name << " floats at " << seconds << " s";
            }
            lowestSoleEver = std::min(lowestSoleEver, h.lowestSole);
        }
        EXPECT_LT(lowestSoleEver, kTolerance) << name << " never touches the ground";
        if (name.rfind("Death", 0) == 0) {
            // The skeleton still holds the last sample, i = 50, so this measures the head at the
            // end of the clip.
            EXPECT_LT(skeleton.Bone(HumanBone::Head)->Position().y, 0.4f) << name << " ends lying down";
        }
    }
}

}  // namespace
