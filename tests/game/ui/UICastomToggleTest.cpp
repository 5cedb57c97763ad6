/*
 * Checks a toggle that shows one of two child objects for its state, using a rig that loads the
 * toggle from a JSON scene. The state changes in two ways: SetToggleIsOn from code, or the
 * button's OnClick as a player would cause it. Both events write into the one `heard` list, so
 * comparing that list proves their order as well as their number.
 */
#include "game/ui/UICastomToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "support/TestAssets.h"

namespace {

using Lines = std::vector<std::string>;

/// A toggle whose on object starts hidden and off object shown, writing down what it raises.
struct ToggleRig {
    ToggleRig() {
        std::string error;
        const bool loaded = ui_test::LoadObjects(files, world, R"([
            {"name": "Toggle", "components": [{"type": "Button"}, {"type": "UICastomToggle", "fields": {
                "_toggleOn": {"ref": "on"}, "_toggleOff": {"ref": "off"}}}],
             "children": [{"id": "on", "name": "On", "active": false}, {"id": "off", "name": "Off"}]}
        ])",
                                                 error);
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(loaded) << error;
        toggle = ui_test::On<UICastomToggle>("Toggle");
        // Both handlers capture `this`, so a rig has to stay where it was built; a copy or a move
        // would leave them writing to the old object's list.
        toggle->OutputtingSound.Subscribe([this] { heard.push_back("sound"); });
        toggle->ClickToggle.Subscribe([this](bool on) { heard.push_back(on ? "on" : "off"); });
    }
    void Click() { ui_test::On<engine::Button>("Toggle")->OnClick.Raise(); }
    /// Which of the two objects is shown: "on", "off", or "both"/"none" when they disagree.
    std::string Shown() const {
        const bool on = ui_test::Named("On")->ActiveSelf(), off = ui_test::Named("Off")->ActiveSelf();
        return on && off ? "both" : on ? "on" : off ? "off" : "none";
    }

    // Declared before `world` and so destroyed after it, since members go in reverse order.
    testing_support::TestAssets files;
    engine::World world;
    UICastomToggle* toggle = nullptr;
    Lines heard;
};

TEST(UICastomToggleTest, SettingTheStateShowsItAndAlwaysReportsIt) {
    struct Case {
        const char* name;
        std::vector<bool> writes;
        std::string shown;
        Lines heard;
    };
    const Case cases[] = {
        {"on from the initial off", {true}, "on", {"on"}},
        {"off while already off", {false}, "off", {"off"}},
        {"on while already on", {true, true}, "on", {"on", "on"}},
        {"back to off", {true, false}, "off", {"on", "off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that every one begins off with an empty log.
        ToggleRig rig;
        for (bool value : c.writes) rig.toggle->SetToggleIsOn(value);
        EXPECT_EQ(rig.Shown(), c.shown);
        EXPECT_EQ(rig.heard, c.heard) << "no click sound for a state set by code";
    }
}

TEST(UICastomToggleTest, EachClickSoundsFirstThenFlipsTheState) {
    ToggleRig rig;
    rig.Click();
    EXPECT_EQ(rig.Shown(), "on");
    rig.Click();
    EXPECT_EQ(rig.Shown(), "off");
    EXPECT_EQ(rig.heard, (Lines{"sound", "on", "sound", "off"}));

    // Drops the four entries of the clicks above; the toggle itself stays off, so the write and
    // the click below give "on", then "sound" and "off".
    rig.heard.clear();
    rig.toggle->SetToggleIsOn(true);
    rig.Click();
    EXPECT_EQ(rig.Shown(), "off");
    EXPECT_EQ(rig.heard, (Lines{"on", "sound", "off"})) << "a click flips the state set by code";
}

}  // namespace
