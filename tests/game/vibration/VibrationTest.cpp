/*
 * Checks the way from a hit to the device: an IOutputTheVibrate raises its event, the Vibration on
 * the same object turns it into a request with a drawn strength, and the request reaches a
 * recording plugin only if the setting and the vibrator allow it. The first tests build a small
 * scene from JSON in a temporary project, with the plugin created before the scene and the setting
 * written after loading. The last test plays the real game through its menu twice, with nothing
 * but the data directory carried from one run to the next.
 */
#include "game/vibration/Vibration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/IOutputTheVibrate.h"
#include "game/level/PlayerDataTestSupport.h"
#include "game/level/UserSettings.h"
#include "game/vibration/MobileVibration.h"
#include "game/vibration/ToggleVibrationSetting.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsApiKey.h"
#include "platform/services/AnalyticsTestSupport.h"
#include "platform/ui/RectTransform.h"
#include "support/RecordingVibrationPlugin.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace vibration_test {

/// Asks for a vibration when told to, as a hit does.
class Shaker : public engine::Component, public IOutputTheVibrate {
    // The scene JSON below names its component type by this same qualified name, so renaming the
    // class or its namespace means changing those strings too.
    INK_OBJECT(vibration_test::Shaker, engine::Component)

public:
    // Raises the event directly, without looking at whether the object is active. The
    // hidden-object test depends on this.
    void Shake() { OutputtingVibrate.Raise(); }
};

}  // namespace vibration_test

INK_REGISTER(vibration_test::Shaker)

namespace {

using testing_support::On;
using testing_support::RecordingVibrationPlugin;
using Requests = std::vector<RecordingVibrationPlugin::Request>;

// Loads the same asset path that the scene's MobileVibration has in "_settings", so a change made
// here is what the output reads. The result is dereferenced at once, so the asset must be loadable
// when this is called.
UserSettings& Settings() {
    return *engine::Assets::Load<UserSettings>("User/UserSettings");
}

/// A vibration output and one shaking object with its Vibration, in a throw-away project.
struct VibrationScene {
    // `shaker` is pasted into the "objects" array after "Output", so it must be one or more JSON
    // objects separated by commas, without a trailing comma.
    explicit VibrationScene(const std::string& shaker) {
        // The shipped resources supply the User/UserSettings asset that the scene refers to.
        _files.CopyShipped({"resources"});
        _files.Write("scenes/Test.json", R"({"objects": [
            {"name": "Output", "components": [{"type": "MobileVibration", "fields": {
                "_settings": {"asset": "User/UserSettings"}}}]},
            )" + shaker + "]}");
        std::string error;
        EXPECT_TRUE(world.LoadSceneNow("Test", false, &error)) << error;
        world.Step();
    }
    void Shake() { On<vibration_test::Shaker>("Shaker")->Shake(); }

private:
    // Declared ahead of `world` because members are built in order and destroyed in reverse: the
    // project files outlast the world that loads from them.
    testing_support::TestAssets _files;

public:
    engine::World world;
};

// The upper bound of the strength is left out, so the range 50 to 51 can give only 50. That makes
// the expected request exactly {35, 50}, with no chance in it.
const std::string kShaker = R"({"name": "Shaker", "components": [{"type": "vibration_test::Shaker"},
    {"type": "Vibration", "fields": {"_milliseconds": 35, "_rangeVibrationAmplitude": {"X": 50, "Y": 51}}}]})";

TEST(VibrationTest, AHitVibratesOnlyWithTheSettingOnAndAVibratorThere) {
    struct Case {
        bool setting, vibrator;
        Requests expected;
    };
    // Only the first row has both the setting and the vibrator, so it alone expects a request.
    const Case cases[] = {{true, true, {{35, 50}}}, {false, true, {}}, {true, false, {}}, {false, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("setting ") + (c.setting ? "on" : "off") + ", vibrator " +
                     (c.vibrator ? "there" : "missing"));
        // A new recorder and scene for each case, so no request or setting is carried over from
        // the case before.
        RecordingVibrationPlugin device(c.vibrator);
        VibrationScene scene(kShaker);
        Settings().SetVibration(c.setting);
        scene.Shake();
        EXPECT_EQ(device.requests, c.expected);
    }
}

TEST(VibrationTest, TheSettingAndTheDeviceAreLookedAtForEachHit) {
    RecordingVibrationPlugin device(false);
    VibrationScene scene(kShaker);
    Settings().SetVibration(true);
    scene.Shake();
    device.available = true;  // a controller plugged in while playing
    scene.Shake();
    Settings().SetVibration(false);
    scene.Shake();
    // Of the three shakes, the first found no vibrator and the third found the setting off. Only
    // the middle one gets through, which would fail if either answer were remembered from the
    // start.
    EXPECT_EQ(device.requests, (Requests{{35, 50}}));
}

TEST(VibrationTest, StrengthsAreDrawnFromTheRangeWithItsUpperBoundLeftOut) {
    RecordingVibrationPlugin device;
    VibrationScene scene(R"({"name": "Shaker", "components": [{"type": "vibration_test::Shaker"},
        {"type": "Vibration", "fields": {"_milliseconds": 20, "_rangeVibrationAmplitude": {"X": 40, "Y": 43}}}]})");
    Settings().SetVibration(true);
    // The range 40 to 43 leaves three strengths. If they are drawn evenly, the chance that 60
    // draws miss one of them is about 3 * (2/3)^60, less than one in ten billion.
    for (int i = 0; i < 60; ++i) scene.Shake();
    ASSERT_EQ(device.requests.size(), 60u);
    std::vector<bool> seen(3, false);
    for (const auto& request : device.requests) {
        EXPECT_EQ(request.milliseconds, 20);
        // These two checks stop the test on failure because the strength is used as an index next:
        // 40 gives 0, 42 gives 2, and anything else would fall outside `seen`.
        ASSERT_GE(request.amplitude, 40);
        ASSERT_LE(request.amplitude, 42);
        seen[static_cast<std::size_t>(request.amplitude - 40)] = true;
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
}

TEST(VibrationTest, AVibrationWithoutASourceOrAfterItsObjectIsHiddenNeverReachesTheDevice) {
    RecordingVibrationPlugin device;
    // "Lonely" has a Vibration but no component that could ask for one; the ordinary shaker stands
    // beside it in the same scene.
    VibrationScene scene(R"({"name": "Lonely", "components": [{"type": "Vibration"}]},
        )" + kShaker);
    Settings().SetVibration(true);
    EXPECT_EQ(On<Vibration>("Lonely")->Outpitting(), nullptr);
    testing_support::Named("Shaker")->SetActive(false);
    On<vibration_test::Shaker>("Shaker")->Shake();
    // The setting is on and the recorder is the same kind that took 60 requests above, so the
    // empty list comes from the missing source and the hidden object.
    EXPECT_TRUE(device.requests.empty());
}

/// The game as a player starts it, in the player directory of the test, up to the level's menu.
struct GameRun {
    GameRun() {
        EXPECT_TRUE(world.LoadSceneNow("Startup", false));
        // The wait for "Main" is limited to ten frames, so a start that never gets there fails
        // later instead of hanging the test.
        for (int frame = 0; frame < 10 && engine::SceneManager::ActiveSceneName() != "Main"; ++frame)
            world.Step();
        world.Step(60);
    }
    /// A click on the object's rectangle, once whatever was opening has faded in.
    void Tap(const std::string& object) {
        world.Step(30);
        // The rectangle is read after the wait, so the click goes where the object has come to
        // rest.
        const glm::vec2 at = On<engine::RectTransform>(object)->ScreenRect().Center();
        // Press and release are each followed by a frame of their own, so the interface sees them
        // one after the other as in a real click.
        engine::Input::PushPointer({0, engine::PointerEvent::Down, at});
        world.Step();
        engine::Input::PushPointer({0, engine::PointerEvent::Up, at});
        world.Step();
    }
    static bool SwitchShowsOn() {
        const engine::GameObject& toggle = *testing_support::Named("ToggleVibration");
        // Both pictures are checked, so a switch showing the two at once, or neither, does not
        // count as on.
        return testing_support::Named(toggle, "On")->ActiveSelf() &&
               !testing_support::Named(toggle, "Off")->ActiveSelf();
    }
    static bool Setting() { return Settings().Vibration(); }

    engine::World world;
};

TEST(VibrationSettingTest, SwitchedOffInTheSettingsWindowItIsStillOffAfterARestart) {
    // Lives outside both runs, so the second one finds the file that the first one wrote.
    level_test::DataDirectory data;
    analytics_test::LogRecorder log;
    analytics_test::ScopedEnvironment noKey{engine::AnalyticsApiKey::EnvironmentVariable, std::nullopt};
    {
        // The block ends this run and destroys its world before the file is read and the second
        // run starts.
        GameRun first;
        EXPECT_TRUE(first.Setting()) << "a new player starts with vibration on";
        first.Tap("ButtonSettings");
        EXPECT_TRUE(first.SwitchShowsOn());
        first.Tap("ToggleVibration");
        EXPECT_FALSE(first.SwitchShowsOn());
        EXPECT_FALSE(first.Setting());
    }
    // Compared as exact text, so the order of the keys and the lack of spaces count as well as the
    // values.
    EXPECT_EQ(data.Read("SettingsData.json"), R"({"Music":true,"Sound":true,"Vibration":false})");
    {
        GameRun second;
        EXPECT_FALSE(second.Setting());
        second.Tap("ButtonSettings");
        EXPECT_FALSE(second.SwitchShowsOn()) << "the window shows the stored setting";
        second.Tap("ToggleVibration");
        EXPECT_TRUE(second.SwitchShowsOn());
        EXPECT_TRUE(second.Setting());
    }
    EXPECT_EQ(data.Read("SettingsData.json"), R"({"Music":true,"Sound":true,"Vibration":true})");
}

}  // namespace
