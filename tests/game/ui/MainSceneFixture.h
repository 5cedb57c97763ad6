#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/foundation/State.h"
#include "game/level/PlayerDataTestSupport.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsApiKey.h"
#include "platform/services/AnalyticsTestSupport.h"
#include "support/SceneLookup.h"

/// The game as it starts: the start-up scene hands over to the main scene, which generates the
/// first level of a fresh player's progress. No analytics key, a player directory of its own.
struct MainSceneFixture : ::testing::Test {
    level_test::DataDirectory data;
    analytics_test::LogRecorder log;
    analytics_test::ScopedEnvironment noKey{engine::AnalyticsApiKey::EnvironmentVariable, std::nullopt};
    engine::World world;

    void SetUp() override;

    /// The name of the current state's object of the machine on object `machine`, or "" when none
    /// is current.
    static std::string Current(const std::string& machine) {
        for (engine::Transform* child : testing_support::Named(machine)->GetTransform().Children())
            if (auto* s = child->GetGameObject().GetComponent<StateMachines::State>();
                s && s->IsActiveAndEnabled())
                return child->GetGameObject().Name();
        return "";
    }
};
