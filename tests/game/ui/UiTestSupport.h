#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace ui_test {

/// Frames of 1/64 s: speeds times this step are exact in binary, so fade lengths are exact too.
constexpr float kFrame = 1.0f / 64.0f;

/// Writes `objects` (the JSON list of a scene's objects) as scene "Test" and loads it now.
inline bool LoadObjects(const testing_support::TestAssets& files, engine::World& world,
                        const std::string& objects, std::string& error) {
    files.Write("scenes/Test.json", R"({"objects": )" + objects + "}");
    return world.LoadSceneNow("Test", false, &error);
}

using testing_support::Named;
using testing_support::On;

}  // namespace ui_test
