#include <gtest/gtest.h>

#include <string>

#include "game/foundation/StateMachine.h"
#include "game/hero/WorningMessages.h"
#include "game/level/LevelBootstrap.h"
#include "game/ui/ButtonPause.h"
#include "game/ui/UICastomToggle.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/TestAssets.h"

namespace {

// The game's components that use a reference the moment they start or are clicked, with no way to
// do without it, have it checked when their scene loads: a scene that leaves one out is refused
// with one line naming the file, the object, the component and the field, instead of the game
// crashing on it later, in the middle of a level.
TEST(RequiredReferenceTest, ASceneLeavingOutAReferenceAComponentCannotDoWithoutIsRefusedNamingIt) {
    struct Case {
        const char* name;
        const char* objects;
        const char* message;  // empty: the scene loads
    };
    const Case cases[] = {
        {"a state machine with no first state",
         R"([{"name": "Hero", "components": [{"type": "StateMachine"}]}])",
         "Bad.json: object 'Hero', component StateMachine, field _firstState: a required reference is not "
         "set"},
        {"a pause button with no window to open",
         R"([{"name": "Pause", "components": [{"type": "Button"}, {"type": "ButtonPause",
             "fields": {"_openSpeed": 4}}]}])",
         "Bad.json: object 'Pause', component ButtonPause, field _pauseWindow: a required reference is not "
         "set"},
        {"a toggle whose off object is null",
         R"([{"name": "Music", "components": [{"type": "Button"}, {"type": "UICastomToggle",
             "fields": {"_toggleOn": {"ref": "on"}, "_toggleOff": null}}],
             "children": [{"id": "on", "name": "On"}]}])",
         "Bad.json: object 'Music', component UICastomToggle, field _toggleOff: a required reference is not "
         "set"},
        {"a level with no parameters for its sky and light",
         R"([{"name": "Level_3", "components": [{"type": "LevelBootstrap"}]}])",
         "Bad.json: object 'Level_3', component LevelBootstrap, field _parameters: a required reference is "
         "not set"},
        {"warnings with no message template",
         R"([{"name": "Warnings", "components": [{"type": "WorningMessages"}]}])",
         "Bad.json: object 'Warnings', component UI::Scenes::Main::WorningMessages, field _worning: a "
         "required reference is "
         "not set"},
        {"a toggle with both its objects",
         R"([{"name": "Music", "components": [{"type": "Button"}, {"type": "UICastomToggle",
             "fields": {"_toggleOn": {"ref": "on"}, "_toggleOff": {"ref": "off"}}}],
             "children": [{"id": "on", "name": "On"}, {"id": "off", "name": "Off"}]}])",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestAssets files;
        files.Write("scenes/Bad.json", std::string(R"({"objects": )") + c.objects + "}");
        engine::World world;
        engine::Log::SetEcho(false);
        std::string error;
        const bool loaded = world.LoadSceneNow("Bad", false, &error);
        engine::Log::SetEcho(true);
        if (!*c.message) {
            EXPECT_TRUE(loaded) << error;
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_NE(error.find(c.message), std::string::npos) << error << "\n  lacks: " << c.message;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        EXPECT_EQ(world.Scenes().size(), 0u) << "nothing of the refused scene is left";
    }
}

}  // namespace
