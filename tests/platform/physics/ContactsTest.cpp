/*
 * Runs small physics scenes step by step and checks which contact callbacks arrive, in which step
 * and order, and where bodies end up. A test declares its World first, since the scene helpers
 * take no World argument, then builds shapes and bodies and attaches recorders with Record. Each
 * call to world.Step lets the recorders fill their logs, which are then compared with the expected
 * entries. A recorder counts steps from its own creation, so step numbers from recorders attached
 * at different times do not line up. Trigger passes run as parameterised cases; the other tests
 * cover order, layers, ignored pairs, copies and removal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "ContactRecorder.h"
#include "PhysicsScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Cloner.h"

using namespace engine;
using physics_test::Box;
using physics_test::ContactRecorder;
using physics_test::Floor;
using physics_test::Layer;
using physics_test::Shape;
using Entries = std::vector<ContactRecorder::Entry>;
using Watch = std::vector<std::pair<ContactRecorder*, std::string>>;

namespace {

// Seconds per physics step: a body at 3 units a second moves 0.06 in one step, and 60 steps cover
// 1.2 seconds.
constexpr float kStep = 0.02f;

/// Switches off the object of whatever enters its trigger, as game code may do from the callback.
class Switcher : public Component {
    INK_OBJECT(Switcher, Component)

protected:
    // Runs while the enter is being delivered, so the other object is already inactive when the
    // stay of the same step would be due.
    void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
};

}  // namespace

INK_REGISTER(Switcher)

namespace {

// Takes any component of the object, so a collider or a body will do. The recorder starts with an
// empty log at step 0, and the first step it lives through is logged as 1.
ContactRecorder* Record(Component& on) {
    return on.GetGameObject().AddComponent<ContactRecorder>();
}

// Flattens a log into one line for failure messages, for example "1:TriggerEnter(Zone)
// 1:TriggerStay(Zone) ".
std::string Describe(const Entries& log) {
    std::string s;
    for (const auto& e : log) s += std::to_string(e.step) + ":" + e.what + "(" + e.other + ") ";
    return s;
}

/// One pass of `other` through a trigger as `recorder` saw it: a single enter, a stay in every
/// step from the entering one until the exit, a single exit, and nothing else.
void ExpectOnePass(const ContactRecorder& recorder, const std::string& other) {
    // The same checks run for several recorders, so every failure below carries the object's name
    // and its full log.
    SCOPED_TRACE(recorder.GetGameObject().Name() + ": " + Describe(recorder.log));
    const Entries enters = recorder.Of("TriggerEnter");
    const Entries stays = recorder.Of("TriggerStay");
    const Entries exits = recorder.Of("TriggerExit");
    // These two are assertions, not expectations, because the lines below index element 0 of both
    // lists.
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(enters[0].other, other);
    EXPECT_EQ(exits[0].other, other);
    const int first = enters[0].step;
    const int last = exits[0].step;
    ASSERT_GE(last - first, 3) << "the pass is long enough to see several stays";
    // The exit step brings no stay: an enter in step 10 and an exit in step 20 call for ten stays,
    // in steps 10 to 19.
    ASSERT_EQ(stays.size(), static_cast<size_t>(last - first));
    for (size_t i = 0; i < stays.size(); ++i) {
        EXPECT_EQ(stays[i].step, first + static_cast<int>(i));
        EXPECT_EQ(stays[i].other, other);
    }
    // The stays plus one enter and one exit must account for the whole log, so a stray
    // notification of another kind fails here.
    EXPECT_EQ(recorder.log.size(), stays.size() + 2);
    EXPECT_EQ(recorder.log.front().what, "TriggerEnter") << "a step's enter comes before its stay";
    EXPECT_TRUE(recorder.Of("CollisionEnter").empty());
}

// The build function needs a live World and runs once per test; the function it returns is called
// before every step, so it may only capture what outlives build.
struct TriggerCase {
    const char* name;
    /// Builds the scene and returns what moves it each frame; fills who should see the pass of whom.
    std::function<std::function<void()>(Watch&)> build;
};

// In the first and third case a velocity carries the moving party and the returned function does
// nothing; in the second the returned function does the moving.
const TriggerCase kTriggerCases[] = {
    {"a body falls through a static trigger",
     [](Watch& watch) {
         auto* zone = Shape<BoxCollider>("Zone", {0, 0, 0}, [](BoxCollider& b) { b.SetIsTrigger(true); });
         Rigidbody* ball =
             Shape<SphereCollider>("Ball", {0, 2, 0}, [](SphereCollider& s) { s.SetRadius(0.25f); })
                 ->GetGameObject()
                 .AddComponent<Rigidbody>();
         ball->SetUseGravity(false);
         // With gravity off the speed stays steady: 100 steps of 0.06 take the ball from y = 2 to
         // about y = -4, in at the top of the zone and out at the bottom.
         ball->SetVelocity({0, -3, 0});
         watch = {{Record(*zone), "Ball"}, {Record(*ball), "Zone"}};
         return std::function<void()>([] {});
     }},
    {"code moves a static trigger across a kinematic body",
     [](Watch& watch) {
         auto* arrow = Shape<BoxCollider>("Arrow", {-3, 0, 0}, [](BoxCollider& b) { b.SetIsTrigger(true); });
         Rigidbody* target = Box("Target", {0, 0, 0});
         target->SetIsKinematic(true);
         watch = {{Record(*arrow), "Target"}, {Record(*target), "Arrow"}};
         // The pointer is captured by value because the local variable is gone once build returns.
         // A hundred calls of 0.1 carry the trigger from x = -3 to x = 7, past the target at 0.
         return std::function<void()>([arrow] {
             Transform& t = arrow->GetTransform();
             t.SetPosition(t.Position() + glm::vec3(0.1f, 0, 0));
         });
     }},
    {"a trigger on a child of a moving body sweeps over a static wall",
     [](Watch& watch) {
         Rigidbody* carrier = GameObject::Create("Carrier")->AddComponent<Rigidbody>();
         carrier->GetTransform().SetPosition({-3, 0, 0});
         carrier->SetUseGravity(false);
         // At 0.06 a step the carrier goes from x = -3 to about x = 3 in 100 steps, taking its
         // child trigger over the wall at 0.
         carrier->SetVelocity({3, 0, 0});
         GameObject* area = GameObject::Create("Area", &carrier->GetTransform());
         area->AddComponent<SphereCollider>()->SetIsTrigger(true);
         BoxCollider* wall = Shape<BoxCollider>("Wall", {0, 0, 0}, [](auto&) {});
         // The body's own object hears about its trigger's contacts too.
         watch = {{Record(*area->GetComponent<Collider>()), "Wall"},
                  {Record(*carrier), "Wall"},
                  {Record(*wall), "Area"}};
         return std::function<void()>([] {});
     }},
};

class TriggerTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerTest, APassThroughGivesOneEnterAStayPerStepAndOneExitToBothParties) {
    World world;
    Watch watch;
    const std::function<void()> move = GetParam().build(watch);
    // The move comes before the step so that the step already sees the new position. A hundred
    // steps are two seconds, enough for each case to enter and leave again.
    for (int i = 0; i < 100; ++i) {
        move();
        world.Step(1, kStep);
    }
    for (const auto& [recorder, other] : watch) ExpectOnePass(*recorder, other);
}

// Test names may hold only letters, digits and underscores, so every other character of the case
// name is replaced: "a body falls" becomes "a_body_falls". The cast is needed because isalnum is
// undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, TriggerTest, ::testing::ValuesIn(kTriggerCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(ContactsTest, AStepDeliversTriggersBeforeCollisionsAndEntersBeforeExits) {
    World world;
    BoxCollider* floor = Floor();
    auto* zone = Shape<BoxCollider>("Zone", {0, 0, 0}, [](BoxCollider& b) {
        b.SetIsTrigger(true);
        b.SetSize(glm::vec3(4.0f));
    });
    Rigidbody* box = Box("Box", {0, 0.5f, 0});  // resting on the floor, inside the zone
    ContactRecorder* seen = Record(*box);
    ContactRecorder* floorSeen = Record(*floor);
    Record(*zone);
    world.Step(3, kStep);
    // One jump ends the trigger overlap and the floor contact together, so both exits fall in step
    // 4 and their order can be compared.
    box->GetTransform().SetPosition({100, 50, 0});  // out of both at once
    world.Step(1, kStep);

    // Steps 2 and 3 list only the trigger's stay, because the recorder has no handler for a
    // collision that goes on.
    const Entries expected{{1, "TriggerEnter", "Zone"},    {1, "TriggerStay", "Zone"},
                           {1, "CollisionEnter", "Floor"}, {2, "TriggerStay", "Zone"},
                           {3, "TriggerStay", "Zone"},     {4, "TriggerExit", "Zone"},
                           {4, "CollisionExit", "Floor"}};
    // Stops the test on a length mismatch, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(seen->log.size(), expected.size()) << Describe(seen->log);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen->log[i].step, expected[i].step) << i;
        EXPECT_EQ(seen->log[i].what, expected[i].what) << i;
        EXPECT_EQ(seen->log[i].other, expected[i].other) << i;
    }
    // The floor hears of the same collision from its side.
    ASSERT_EQ(floorSeen->collisions.size(), 1u) << Describe(floorSeen->log);
    // The record names the other party's body. Seen from the floor, the normal points down, away
    // from the box resting on it.
    EXPECT_EQ(floorSeen->collisions[0].rigidbody.Get(), box);
    EXPECT_LT(floorSeen->collisions[0].contacts[0].normal.y, -0.9f);
    EXPECT_EQ(floorSeen->Of("CollisionExit").size(), 1u);
}

// A sword held at a slant has a world-aligned box far larger than its blade: a body inside that box
// but a hand's breadth off the edge is not touched, and is touched as soon as the edge reaches it.
TEST(ContactsTest, ASlantingBladeTouchesOnlyWhatItsEdgeReaches) {
    World world;
    // At right angles to the blade's long side once it is turned by 45 degrees, so moving along it
    // changes the gap by exactly the distance moved.
    const glm::vec3 across = glm::normalize(glm::vec3(1, -1, 0));  // from the blade's edge to the ball
    auto* blade = Shape<BoxCollider>("Blade", {0, 0, 0}, [](BoxCollider& b) {
        b.SetIsTrigger(true);
        b.SetSize({3.0f, 0.1f, 0.1f});
    });
    // The long axis now points along (1, 1, 0), which makes the world-aligned box wide in both x
    // and y while the blade itself stays 0.1 thick.
    blade->GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    // 30 cm off the blade's face, well inside its box (about 2.2 m on a side).
    Rigidbody* ball = Shape<SphereCollider>("Ball", across * (0.05f + 0.30f + 0.1f),
                                            [](SphereCollider& s) { s.SetRadius(0.1f); })
                          ->GetGameObject()
                          .AddComponent<Rigidbody>();
    // The ball must hold its place while the blade comes and goes. Its centre is 0.45 from the
    // blade's: 0.05 half thickness, 0.30 gap and 0.1 radius.
    ball->SetIsKinematic(true);
    ContactRecorder* seen = Record(*ball);
    ContactRecorder* bladeSeen = Record(*blade);
    // Ten steps with the bounds overlapping but the shapes apart: any entry here would mean the
    // bounds alone had counted as a touch.
    world.Step(10, kStep);
    EXPECT_TRUE(seen->log.empty()) << Describe(seen->log);

    // The blade closes in 4 cm a step: 26, 22, ... 2 cm off, then 2 cm into the ball; three steps
    // held there, then back out the way it came.
    std::vector<float> gaps;
    // Eight gaps from 0.26 down to -0.02; only the last is negative, which means overlap. With
    // three held steps and eight on the way back (0.02 up to 0.30) that makes 19 steps.
    for (int k = 1; k <= 8; ++k) gaps.push_back(0.30f - 0.04f * static_cast<float>(k));
    gaps.insert(gaps.end(), 3, gaps.back());
    for (int k = 7; k >= 0; --k) gaps.push_back(0.30f - 0.04f * static_cast<float>(k));
    std::vector<std::string> heard;
    for (const float gap : gaps) {
        // The position is worked out from the origin, where the gap is 0.30, instead of being
        // added to the last one, so rounding does not build up. A gap of 0.26 puts the blade 0.04
        // towards the ball.
        blade->GetTransform().SetPosition(across * (0.30f - gap));
        // Remembering the length lets the loop join only what this step added; a silent step gives
        // an empty string.
        const size_t before = seen->log.size();
        world.Step(1, kStep);
        std::string now;
        for (size_t i = before; i < seen->log.size(); ++i) now += seen->log[i].what + " ";
        heard.push_back(now);
    }
    // One string per gap. The eighth step is the first with an overlap and brings the enter with
    // its first stay, the three held steps bring a stay each, and the twelfth, 0.02 clear again,
    // brings the exit.
    const std::vector<std::string> expected{"",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "TriggerEnter TriggerStay ",
                                            "TriggerStay ",
                                            "TriggerStay ",
                                            "TriggerStay ",
                                            "TriggerExit ",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            ""};
    EXPECT_EQ(heard, expected) << Describe(seen->log);
    EXPECT_EQ(bladeSeen->Of("TriggerEnter").size(), 1u);
    EXPECT_EQ(bladeSeen->Of("TriggerExit").size(), 1u);
}

TEST(ContactsTest, APartySwitchedOffByACallbackHearsNoMoreOfThePair) {
    World world;
    auto* zone = Shape<BoxCollider>("Zone", {0, 0, 0}, [](BoxCollider& b) {
        b.SetIsTrigger(true);
        b.SetSize(glm::vec3(4.0f));
    });
    ContactRecorder* zoneSeen = Record(*zone);
    // The two boxes span x from -0.75 to -0.25 and from 0.25 to 0.75, so they touch the zone but
    // not each other, and nothing but the zone could put entries in their logs.
    Rigidbody* first = Box("First", {-0.5f, 0, 0}, glm::vec3(0.5f));
    Rigidbody* second = Box("Second", {0.5f, 0, 0}, glm::vec3(0.5f));
    // Without gravity the boxes stay inside the zone, so falling out of it cannot be the cause of
    // an exit.
    for (Rigidbody* b : {first, second}) b->SetUseGravity(false);
    ContactRecorder* firstSeen = Record(*first);
    ContactRecorder* secondSeen = Record(*second);
    // Sits beside the zone's recorder on the same object, so an enter is both written down and
    // answered by switching the other party off.
    zone->GetGameObject().AddComponent<Switcher>();
    first->GetGameObject().SetActive(false);  // enters later, alone
    world.Step(3, kStep);
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    // Coming back to life inside the zone counts as entering it, which triggers the switch-off a
    // second time, now for this box.
    first->GetGameObject().SetActive(true);
    world.Step(3, kStep);

    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // The zone's components all heard each enter; the switched-off party heard nothing, and no
    // stay or exit followed.
    ASSERT_EQ(zoneSeen->log.size(), 2u) << Describe(zoneSeen->log);
    EXPECT_EQ(zoneSeen->log[0].other, "Second");
    EXPECT_EQ(zoneSeen->log[1].other, "First");
    EXPECT_EQ(zoneSeen->Of("TriggerEnter").size(), 2u);
    EXPECT_TRUE(firstSeen->log.empty()) << Describe(firstSeen->log);
    EXPECT_TRUE(secondSeen->log.empty()) << Describe(secondSeen->log);
}

TEST(ContactsTest, ACopyMovedToTheShadowLayerAtOnceNeverTouchesItsOriginal) {
    World world;
    Floor();  // level ground: real bodies and preview copies both stand on it
    Rigidbody* original = Box("Original", {0, 0.5f, 0});
    original->GetGameObject().SetLayer(Layer("Character"));
    ContactRecorder* seen = Record(*original);
    // Lets the original settle first, so the position saved next is one of rest and a later
    // difference means that something pushed it.
    world.Step(5, kStep);
    const glm::vec3 resting = original->Position();
    GameObject* copy = Instantiate(original->GetGameObject());
    // The copy is made right on top of the original. The layer is changed before the next step
    // runs, so no step sees the pair on layers that touch.
    copy->SetLayer(Layer("Shadow"));
    world.Step(20, kStep);
    EXPECT_NEAR(glm::length(original->Position() - resting), 0.0f, 1e-4f)
        << "an overlapping copy would push it";
    // The copy overlaps the original for 20 steps, so a contact between them would show up here
    // under a name other than the floor's.
    for (const auto& e : seen->log) EXPECT_EQ(e.other, "Floor");
    EXPECT_NEAR(copy->GetComponent<Rigidbody>()->Position().y, 0.5f, 0.03f)
        << "the copy stands on the ground";
}

TEST(ContactsTest, ACopyStandsOnTheShapeItsOwnSettingsAndScaleGive) {
    // The first hook runs between the original's last step and the copying, the second between the
    // copying and the copy's first step. Both change settings no step has seen yet, so a shape
    // carried over from the original's last step would give the wrong height.
    struct Case {
        const char* what;
        std::function<void(BoxCollider& original)> beforeCopy;
        std::function<void(BoxCollider& copy, BoxCollider& original)> afterCopy;
        float parentScale;
        float restingHeight;  // of the copy's centre, on the ground
    };
    const auto nothing = [](BoxCollider&, BoxCollider&) {};
    // The resting height is half the copy's final height: size 1 gives 0.5, size 2 gives 1.0, size
    // 3 gives 1.5, and size 1 under a parent scaled by 2 gives 1.0.
    const Case cases[] = {
        {"as its original", [](BoxCollider&) {}, nothing, 1.0f, 0.5f},
        {"its original resized after its last step",
         [](BoxCollider& original) { original.SetSize(glm::vec3(2.0f)); }, nothing, 1.0f, 1.0f},
        {"resized itself", [](BoxCollider&) {},
         [](BoxCollider& copy, BoxCollider&) {
             copy.SetSize({1.0f, 3.0f, 1.0f});
         },
         1.0f, 1.5f},
        {"under a parent twice as large", [](BoxCollider&) {}, nothing, 2.0f, 1.0f},
        {"its original destroyed", [](BoxCollider&) {},
         [](BoxCollider&, BoxCollider& original) { Destroy(&original.GetGameObject()); }, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        World world;
        Floor();
        Rigidbody* original = Box("Original", {0, 0.5f, 0});
        world.Step(3, kStep);
        BoxCollider& originalBox = *original->GetGameObject().GetComponent<BoxCollider>();
        c.beforeCopy(originalBox);
        GameObject* parent = GameObject::Create("Parent");
        parent->GetTransform().SetLocalScale(glm::vec3(c.parentScale));
        // Placed five units to the side and above the ground, so the copy drops on free floor and
        // does not land on the original.
        GameObject* copy = Instantiate(original->GetGameObject(), {5.0f, 3.0f, 0.0f},
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &parent->GetTransform());
        copy->SetLayer(Layer("Shadow"));
        c.afterCopy(*copy->GetComponent<BoxCollider>(), originalBox);
        // The copy has 1.2 seconds to fall and come to rest before its height is read.
        world.Step(60, kStep);
        EXPECT_NEAR(copy->GetComponent<Rigidbody>()->Position().y, c.restingHeight, 0.03f) << c.what;
    }
}

TEST(ContactsTest, ATriggerWhoseBodyGoesStaysWhereItWasAndStillReports) {
    // A trigger on a child of a kinematic body, the way a humanoid's bones carry theirs; the body
    // goes (as a preview copy's bodies all go when the finger lifts) and a ball then drops through
    // the spot.
    struct Case {
        const char* what;
        bool triggerGoesFirst;  // taken away before the body: the body must not hold on to it
        bool reports;
    };
    const Case cases[] = {
        {"the body taken away", false, true},
        {"the trigger taken away first, then the body", true, false},
    };
    for (const Case& c : cases) {
        World world;
        GameObject* carrier = GameObject::Create("Carrier");
        carrier->GetTransform().SetPosition({0, 1, 0});
        // Kinematic, so gravity does not move the carrier and the trigger's spot stays where the
        // ball will fall.
        carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* bone = GameObject::Create("Bone", &carrier->GetTransform());
        auto* trigger = bone->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        // The recorder belongs to the bone object and not to the collider, so it is still there to
        // hear a leftover shape after the trigger has been destroyed.
        ContactRecorder* seen = Record(*trigger);
        world.Step(2, kStep);
        if (c.triggerGoesFirst) {
            // The step after this lets the trigger's removal finish before the body goes, so the
            // two removals are handled one after the other.
            Destroy(trigger);
            world.Step(1, kStep);
        }
        // Only the body component goes. The carrier and its bone remain, and the trigger has to
        // carry on without a body in the same place.
        Destroy(carrier->GetComponent<Rigidbody>());
        world.Step(1, kStep);
        // Falls from y = 3 through the trigger's height at y = 1. The body is new, so an enter can
        // only come from the trigger that was left behind.
        Box("Ball", {0, 3, 0}, glm::vec3(0.5f));
        world.Step(60, kStep);
        EXPECT_EQ(seen->Of("TriggerEnter").size(), c.reports ? 1u : 0u) << c.what;
    }
}

// The touch flag says whether the two parties should hear of each other at all, be it as a trigger
// or as a collision.
struct LayerCase {
    const char* bodyLayer;
    const char* floorLayer;
    bool floorIsTrigger;
    bool touch;
};

TEST(ContactsTest, TheLayerMatrixDecidesWhoTouches) {
    // Shadow is paired with Character and with NPC in both roles, as body and as floor, because
    // the answer must not depend on which side moves.
    const LayerCase cases[] = {
        // Preview copies walk on the level's ground but never meet the real humanoids.
        {"Shadow", "Default", false, true},    {"Shadow", "Character", false, false},
        {"Shadow", "Character", true, false},  {"Character", "Shadow", true, false},
        {"Shadow", "NPC", false, false},       {"NPC", "Shadow", false, false},
        {"Shadow", "Ragdoll", true, false},    {"Shadow", "Shadow", false, true},
        {"Character", "Default", false, true}, {"Shadow", "Shadow", true, true},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(std::string(c.bodyLayer) + " body, " + c.floorLayer +
                     (c.floorIsTrigger ? " trigger" : " floor"));
        World world;
        BoxCollider* floor = Floor();
        floor->SetIsTrigger(c.floorIsTrigger);
        floor->GetGameObject().SetLayer(physics_test::Layer(c.floorLayer));
        Rigidbody* box = Box("Box", {0, 1, 0});
        box->GetGameObject().SetLayer(physics_test::Layer(c.bodyLayer));
        ContactRecorder* seen = Record(*box);
        ContactRecorder* floorSeen = Record(*floor);
        world.Step(60, kStep);
        EXPECT_EQ(seen->log.empty(), !c.touch) << Describe(seen->log);
        EXPECT_EQ(floorSeen->log.empty(), !c.touch) << Describe(floorSeen->log);
        // The box falls through in two situations: a trigger does not hold anything up, and a pair
        // of layers that do not touch lets it pass. Otherwise it rests with its centre at half its
        // height, 0.5.
        if (c.floorIsTrigger || !c.touch)
            EXPECT_LT(box->Position().y, -1.0f);
        else
            EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
    }
}

TEST(ContactsTest, ALayerChangeTakesEffectAtTheNextStep) {
    World world;
    Floor()->GetGameObject().SetLayer(Layer("Character"));
    Rigidbody* box = Box("Box", {0, 0.5f, 0});
    world.Step(10, kStep);
    // The box is already resting on the floor when its layer changes, so the contact that holds it
    // has to be dropped and not just kept from starting.
    box->GetGameObject().SetLayer(Layer("Shadow"));
    world.Step(30, kStep);
    EXPECT_LT(box->Position().y, -0.5f);

    box->GetTransform().SetPosition({0, 2, 0});
    // Moving the transform does not stop the fall by itself, so the speed gathered below the floor
    // is cleared before the box is dropped again.
    box->SetVelocity(glm::vec3(0.0f));
    box->GetGameObject().SetLayer(Layer("Default"));
    world.Step(100, kStep);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
}

TEST(ContactsTest, IgnoredPairsPassThroughEachOtherUntilTheIgnoreIsUndone) {
    World world;
    BoxCollider* floor = Floor();
    Rigidbody* box = Box("Box", {0, 0.5f, 0});
    auto& boxCollider = *box->GetGameObject().GetComponent<Collider>();
    ContactRecorder* seen = Record(*box);
    world.Step(10, kStep);
    // Sets the baseline: one enter so far, so the counts below show what ignoring and undoing add.
    ASSERT_EQ(seen->Of("CollisionEnter").size(), 1u);

    Physics::IgnoreCollision(boxCollider, *floor);
    // Asked with the arguments the other way round, because an ignore holds for the pair whatever
    // the order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*floor, boxCollider));
    world.Step(30, kStep);
    EXPECT_LT(box->Position().y, -0.5f) << "it fell through the floor";
    EXPECT_EQ(seen->Of("CollisionEnter").size(), 1u);
    // Ignoring a pair that is touching ends its collision with an ordinary exit, and no new enter
    // comes while the box falls through.
    EXPECT_EQ(seen->Of("CollisionExit").size(), 1u);

    // Back above the floor before the ignore is lifted; from below there would be nothing to land
    // on.
    box->GetTransform().SetPosition({0, 2, 0});
    box->SetVelocity(glm::vec3(0.0f));
    Physics::IgnoreCollision(boxCollider, *floor, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(boxCollider, *floor));
    world.Step(100, kStep);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
    // The landing after the undo is a new collision, so the count goes from one to two.
    EXPECT_EQ(seen->Of("CollisionEnter").size(), 2u);
}

// Nobody hears a trigger overlap until a component that hears triggers arrives on one side: the
// overlap is news to it, so it starts with an enter, then a stay every step.
TEST(ContactsTest, AnOverlapNobodyHeardGreetsAListenerThatArrivesWithAnEnter) {
    World world;
    auto* zone = Shape<BoxCollider>("Zone", {0, 0, 0}, [](BoxCollider& b) {
        b.SetIsTrigger(true);
        b.SetSize(glm::vec3(4.0f));
    });
    Rigidbody* inside = Box("Inside", {0, 0, 0});
    inside->SetUseGravity(false);
    // Five steps of overlap with no recorder on either side, so the pair is an old one by the time
    // a listener arrives.
    world.Step(5, kStep);
    // The listener goes on the trigger's side in the first round and on the body's side in the
    // second.
    for (Component* side : {static_cast<Component*>(zone), static_cast<Component*>(inside)}) {
        ContactRecorder* seen = Record(*side);
        world.Step(3, kStep);
        SCOPED_TRACE(side->GetGameObject().Name() + ": " + Describe(seen->log));
        // Three steps give one enter and three stays, the first stay sharing its step with the
        // enter.
        ASSERT_EQ(seen->log.size(), 4u);
        EXPECT_EQ(seen->log[0].what, "TriggerEnter");
        EXPECT_EQ(seen->log[0].other, side == zone ? "Inside" : "Zone");
        EXPECT_EQ(seen->log[0].step, seen->log[1].step) << "the enter and the first stay come in one step";
        EXPECT_EQ(seen->Of("TriggerStay").size(), 3u);
        // The second round must again start with nobody listening, so the recorder goes at once
        // and two steps pass unheard before the next one is added.
        world.DestroyImmediate(seen);
        world.Step(2, kStep);
    }
}

TEST(ContactsTest, AnIgnoredTriggerStaysSilent) {
    World world;
    auto* zone = Shape<BoxCollider>("Zone", {0, 0, 0}, [](BoxCollider& b) { b.SetIsTrigger(true); });
    Rigidbody* inside = Box("Inside", {0, 0, 0});
    inside->SetUseGravity(false);
    // Set before the first step, so the overlap is ignored from the start and not even an enter
    // may arrive.
    Physics::IgnoreCollision(*zone, *inside->GetGameObject().GetComponent<Collider>());
    ContactRecorder* seen = Record(*zone);
    world.Step(10, kStep);
    EXPECT_TRUE(seen->log.empty()) << Describe(seen->log);
}

TEST(ContactsTest, ACrowdLeavingInOneFrameTakesItsPairsAndLeavesItsPlacesFreshForTheNext) {
    // As at the end of every preview: a crowd leaves in one frame, a few of it touching a trigger,
    // most touching nothing; the next crowd made in the same places is met afresh, three times over.
    constexpr int kTouching = 6;
    constexpr int kApart = 40;
    World world;
    auto* zone = Shape<BoxCollider>("Zone", {0, 0, 0}, [](BoxCollider& b) {
        b.SetIsTrigger(true);
        b.SetSize(glm::vec3(4.0f));
    });
    ContactRecorder* zoneSeen = Record(*zone);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // The zone's log runs on through all three rounds, so each round is measured against the
        // count at its start: six more enters, then one more.
        const size_t before = zoneSeen->Of("TriggerEnter").size();
        std::vector<Rigidbody*> crowd;
        for (int i = 0; i < kTouching + kApart; ++i) {
            // The first six stand at x = -1.5 to 1.5, 0.6 apart and 0.5 wide, inside the zone and
            // clear of each other. The rest begin at x = 28 and stand 3 apart, touching nothing.
            const glm::vec3 at = i < kTouching ? glm::vec3(0.6f * static_cast<float>(i) - 1.5f, 0.0f, 0.0f)
                                               : glm::vec3(10.0f + 3.0f * static_cast<float>(i), 0.0f, 0.0f);
            crowd.push_back(Box("Box" + std::to_string(i), at, glm::vec3(0.5f)));
            crowd.back()->SetUseGravity(false);
        }
        world.Step(3, kStep);
        EXPECT_EQ(zoneSeen->Of("TriggerEnter").size(), before + kTouching) << Describe(zoneSeen->log);
        // One of them goes out and comes back before the crowd leaves: one more enter.
        crowd[0]->GetGameObject().SetActive(false);
        // A step has to pass while the box is inactive, so that its return is a new overlap and
        // not a continued one.
        world.Step(1, kStep);
        crowd[0]->GetGameObject().SetActive(true);
        world.Step(1, kStep);
        EXPECT_EQ(zoneSeen->Of("TriggerEnter").size(), before + kTouching + 1) << Describe(zoneSeen->log);
        for (Rigidbody* box : crowd) Destroy(&box->GetGameObject());
        world.Step(1, kStep);
        // Counted after the step in which the crowd goes, so exits delivered in that step are
        // allowed, but nothing may follow them.
        const size_t heard = zoneSeen->log.size();
        world.Step(3, kStep);
        EXPECT_EQ(zoneSeen->log.size(), heard) << "the zone heard of a crowd that had gone";
    }
}

TEST(ContactsTest, IgnoredPairsHoldForTheCollidersLeftWhenManyOthersGo) {
    // A ragdoll's colliders ignore each other; when hundreds of a preview's colliders go at once,
    // the ignores among those left hold, and a collider made afterwards ignores nothing.
    World world;
    auto* zone = Shape<BoxCollider>("Zone", {0, 0, 0}, [](BoxCollider& b) {
        b.SetIsTrigger(true);
        b.SetSize(glm::vec3(4.0f));
    });
    Rigidbody* inside = Box("Inside", {0, 0, 0});
    inside->SetUseGravity(false);
    Collider& insideCollider = *inside->GetGameObject().GetComponent<Collider>();
    // The box lies inside the zone throughout, so if this ignore were lost the zone would report
    // an enter for it.
    Physics::IgnoreCollision(*zone, insideCollider);
    std::vector<Collider*> crowd;
    for (int i = 0; i < 120; ++i) {
        crowd.push_back(Shape<BoxCollider>("Bone" + std::to_string(i), {20.0f + static_cast<float>(i), 0, 0},
                                           [](BoxCollider& b) { b.SetIsTrigger(true); }));
        Physics::IgnoreCollision(*crowd.back(), *zone);
        // Links each bone to the one before it, so the ignores form a chain, and removing a bone
        // affects its neighbours' pairs as well as the zone's.
        if (i > 0) Physics::IgnoreCollision(*crowd[static_cast<size_t>(i - 1)], *crowd.back());
    }
    ContactRecorder* zoneSeen = Record(*zone);
    world.Step(2, kStep);
    // Stops one short of the end: bones 0 to 118 go, while bone 119 stays to show that its ignore
    // with the zone survives.
    for (size_t i = 0; i + 1 < crowd.size(); ++i) Destroy(&crowd[i]->GetGameObject());
    world.Step(2, kStep);

    EXPECT_TRUE(Physics::GetIgnoreCollision(*zone, insideCollider));
    EXPECT_TRUE(Physics::GetIgnoreCollision(*crowd.back(), *zone));
    // Made after the removals, so an ignore left over from a destroyed collider would wrongly show
    // up on this one.
    Rigidbody* late = Box("Late", {0.5f, 0, 0}, glm::vec3(0.5f));
    late->SetUseGravity(false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*zone, *late->GetGameObject().GetComponent<Collider>()));
    EXPECT_FALSE(Physics::GetIgnoreCollision(*crowd.back(), *late->GetGameObject().GetComponent<Collider>()));
    world.Step(2, kStep);
    // Just one enter, from the late box: the ignored one is still silent although it overlaps the
    // zone too.
    ASSERT_EQ(zoneSeen->Of("TriggerEnter").size(), 1u) << Describe(zoneSeen->log);
    EXPECT_EQ(zoneSeen->Of("TriggerEnter")[0].other, "Late");

    // Lifting the ignore while the two overlap makes the overlap news to the zone, which gets an
    // enter for it.
    Physics::IgnoreCollision(*zone, insideCollider, false);
    world.Step(2, kStep);
    ASSERT_EQ(zoneSeen->Of("TriggerEnter").size(), 2u) << Describe(zoneSeen->log);
    EXPECT_EQ(zoneSeen->Of("TriggerEnter")[1].other, "Inside");
}

}  // namespace

TEST(ContactsTest, ObjectsMadeInOneGoMeetWhatTheyTouchAtTheirFirstStep) {
    // A few, and a crowd as large as a preview's copies: rows of boxes land on the floor, each
    // pressing on its neighbours in the row, and a trigger over them hears every box come in.
    constexpr int kRow = 12;
    for (const int count : {4, 120}) {
        SCOPED_TRACE(count);
        World world;
        Floor();
        // Division rounded up: 4 boxes need (4 + 11) / 12 = 1 row, and 120 need 131 / 12 = 10.
        const int rows = (count + kRow - 1) / kRow;
        auto* over = Shape<BoxCollider>("Over", {0, 0.5f, 0}, [&](BoxCollider& b) {
            b.SetIsTrigger(true);
            // Wide and deep enough for the whole crowd: a row reaches from x = -6.38 to 5.4,
            // within 7 either way, and the depth grows by 3 for each row.
            b.SetSize({14.0f, 0.5f, 3.0f * static_cast<float>(rows)});
        });
        auto* heard = over->GetGameObject().AddComponent<ContactRecorder>();
        // The world is already running when the boxes are made, so they join a scene that has been
        // stepped before.
        world.Step(3, kStep);
        std::vector<ContactRecorder*> boxes;
        for (int i = 0; i < count; ++i) {
            // 0.98 apart in a row, so neighbours overlap a little; rows 3 apart.
            const glm::vec3 at(0.98f * static_cast<float>(i % kRow - kRow / 2), 0.5f,
                               3.0f * static_cast<float>(i / kRow) - 1.5f * static_cast<float>(rows - 1));
            boxes.push_back(
                Box("Box" + std::to_string(i), at)->GetGameObject().AddComponent<ContactRecorder>());
        }
        // A single step, so every contact checked below has to be found in the first one the boxes
        // take part in.
        world.Step(1, kStep);
        EXPECT_EQ(heard->Of("TriggerEnter").size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            int floor = 0;
            int neighbours = 0;
            // Anything hit other than the floor counts as a neighbour; the trigger above does not
            // interfere, since it is heard as a trigger enter and not as a collision.
            for (const auto& e : boxes[static_cast<size_t>(i)]->Of("CollisionEnter"))
                (e.other == "Floor" ? floor : neighbours) += 1;
            // The expression i / kRow * kRow is the index of the row's first box. With 4 boxes the
            // row holds min(12, 4 - 0) = 4, so box 3 is at an end; with 120 every row holds 12.
            const int inRow = std::min(kRow, count - i / kRow * kRow);
            const bool atAnEnd = i % kRow == 0 || i % kRow == inRow - 1;
            EXPECT_EQ(floor, 1) << "box " << i;
            EXPECT_EQ(neighbours, atAnEnd ? 1 : 2) << "box " << i;
        }
    }
}
