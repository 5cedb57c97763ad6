/*
 * Checks the three time flows of PhysicalEnvironment: main, which is the engine clock itself, and
 * primary and secondary, which have time scales of their own. A write first announces the record
 * as given, then stores its time scale with a step worked out from the default one. Creating the
 * component instead takes the values from the engine clock and raises no event.
 */
#include <gtest/gtest.h>

#include "game/flows/FlowFixture.h"

namespace flow_test {
namespace {

using PhysicalEnvironmentTest = FlowFixture;

TEST_F(PhysicalEnvironmentTest, NewEnvironmentCapturesTheEngineClockSilently) {
    Listener main(PhysicalEnvironment::ChangeMainFlow), primary(PhysicalEnvironment::ChangePrimaryFlow),
        secondary(PhysicalEnvironment::ChangeSecondaryFlow);
    // Moves the primary flow away from the clock, so that reading 0.5 later proves the new
    // environment replaced it. The event raised by this write is cleared so it does not count
    // below.
    PhysicalEnvironment::SetPrimaryFlow({0.0f, 0.0f});
    primary.heard.clear();
    engine::Time::SetTimeScale(0.5f);
    engine::Time::SetFixedDeltaTime(0.01f);

    engine::GameObject::Create("Next main scene")->AddComponent<PhysicalEnvironment>();

    EXPECT_FLOAT_EQ(PhysicalEnvironment::DefaultValueFixedDeltaTime, 0.01f);
    // The step is taken from the clock as it stands, 0.01, and not scaled again to 0.5 x 0.01 =
    // 0.005.
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.5f, 0.01f);
    ExpectRecord(PhysicalEnvironment::SecodaryFlow(), 0.5f, 0.01f);
    // This covers the direct writes to engine::Time too: they change the main flow without raising
    // its event.
    EXPECT_TRUE(main.heard.empty());
    EXPECT_TRUE(primary.heard.empty());
    EXPECT_TRUE(secondary.heard.empty());
}

TEST_F(PhysicalEnvironmentTest, WrittenFlowKeepsItsTimeScaleWithTheDefaultStep) {
    struct Flows {
        const char* name;
        Flow tag;
        void (*write)(const Record&);
        Record (*read)();
        engine::Event<void(const Record&)>& event;
        engine::Event<void(const Record&)>& otherEvent;
    };
    const Flows flows[] = {
        {"primary", Flow::Primary, &PhysicalEnvironment::SetPrimaryFlow, &PhysicalEnvironment::PrimaryFlow,
         PhysicalEnvironment::ChangePrimaryFlow, PhysicalEnvironment::ChangeSecondaryFlow},
        {"secondary", Flow::Secondary, &PhysicalEnvironment::SetSecodaryFlow,
         &PhysicalEnvironment::SecodaryFlow, PhysicalEnvironment::ChangeSecondaryFlow,
         PhysicalEnvironment::ChangePrimaryFlow},
    };
    // The step given with the record only reaches listeners; the stored one follows the time scale.
    const float givenSteps[] = {0.004f, 5.0f, 0.0f};
    for (const Flows& f : flows) {
        for (float given : givenSteps) {
            SCOPED_TRACE(std::string(f.name) + " given step " + std::to_string(given));
            // Written before the listeners exist, so they hear just the next write, and the value
            // seen inside the event can be told from the new one.
            f.write({1.0f, 0.02f});
            Listener listener(f.event, f.tag), other(f.otherEvent);

            f.write({0.2f, given});

            // 0.2 x the default step of 0.02 gives 0.004, whichever step was given.
            ExpectRecord(f.read(), 0.2f, 0.004f);
            ExpectRecord(PhysicalEnvironment::GetFlow(f.tag), 0.2f, 0.004f);
            ASSERT_EQ(listener.heard.size(), 1u);
            ExpectRecord(listener.heard[0], 0.2f, given);
            ExpectRecord(listener.seenInside[0], 1.0f, 0.02f);  // listeners run before the store
            EXPECT_TRUE(other.heard.empty());
        }
    }
}

TEST_F(PhysicalEnvironmentTest, MainFlowIsTheEngineClock) {
    PhysicalEnvironment::SetPrimaryFlow({0.3f, 0.006f});
    Listener main(PhysicalEnvironment::ChangeMainFlow, Flow::Main);

    // Listeners get the 123 as given, while the clock gets 0.25 x 0.02 = 0.005.
    PhysicalEnvironment::SetMainFlow({0.25f, 123.0f});

    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.005f) << "the step shrinks with the scale";
    ExpectRecord(PhysicalEnvironment::GetFlow(Flow::Main), 0.25f, 0.005f);
    ExpectRecord(PhysicalEnvironment::MainFlow(), 0.25f, 0.005f);
    ASSERT_EQ(main.heard.size(), 1u);
    ExpectRecord(main.heard[0], 0.25f, 123.0f);
    ExpectRecord(main.seenInside[0], 1.0f, 0.02f);
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.3f, 0.006f);
}

TEST_F(PhysicalEnvironmentTest, TagSelectsFlowAndChangeEvent) {
    PhysicalEnvironment::SetPrimaryFlow({0.3f, 0.0f});
    PhysicalEnvironment::SetSecodaryFlow({0.6f, 0.0f});
    // Set on the engine directly, since GetFlow has to read the main flow from there.
    engine::Time::SetTimeScale(0.9f);
    struct Case {
        const char* name;
        Flow tag;
        float timeScale;
        engine::Event<void(const Record&)>* event;
    };
    // The three time scales differ, so a mixed-up tag shows. A value outside the enum, such as 7,
    // falls back to the main flow and its event.
    const Case cases[] = {
        {"main", Flow::Main, 0.9f, &PhysicalEnvironment::ChangeMainFlow},
        {"primary", Flow::Primary, 0.3f, &PhysicalEnvironment::ChangePrimaryFlow},
        {"secondary", Flow::Secondary, 0.6f, &PhysicalEnvironment::ChangeSecondaryFlow},
        {"unknown tag", static_cast<Flow>(7), 0.9f, &PhysicalEnvironment::ChangeMainFlow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(PhysicalEnvironment::GetFlow(c.tag).TimeScale, c.timeScale);
        // Compares addresses: the caller must get the event object itself, or its subscription
        // would not reach the flow.
        EXPECT_EQ(&PhysicalEnvironment::GetChangeEventFlow(c.tag), c.event);
    }
}

}  // namespace
}  // namespace flow_test
