#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace flow_test {

using Record = Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow;
using Flow = PhysicalEnvironment::PhysicalFlow;

/// Subscribes to a flow event for the length of a test, writing down what it hears.
class Listener {
public:
    explicit Listener(engine::Event<void(const Record&)>& event, Flow readBack = Flow::Main)
        : _event(event), _id(event.Subscribe([this, readBack](const Record& r) {
              heard.push_back(r);
              seenInside.push_back(PhysicalEnvironment::GetFlow(readBack));
              stateInside.push_back(Game::State());
          })) {}
    ~Listener() { _event.Unsubscribe(_id); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::vector<Record> heard;
    std::vector<Record> seenInside;  ///< The readBack flow as a listener reads it during the event.
    std::vector<Game::GameState> stateInside;

private:
    engine::Event<void(const Record&)>& _event;
    engine::SubscriptionId _id;
};

/// A main scene whose PhysicalEnvironment captured the normal clock: time scale 1, step 0.02.
struct FlowFixture : ::testing::Test {
    engine::World world;

    // Starts from GlobalGameState::Reset, as every test does (tests/support/FreshGameState.cpp).
    void SetUp() override { engine::GameObject::Create("Environment")->AddComponent<PhysicalEnvironment>(); }
};

inline void ExpectRecord(const Record& actual, float timeScale, float fixedDeltaTime) {
    EXPECT_FLOAT_EQ(actual.TimeScale, timeScale);
    EXPECT_FLOAT_EQ(actual.FixedDeltaTime, fixedDeltaTime);
}

}  // namespace flow_test
