#include "platform/device/SdlVibrationPlugin.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <SDL2/SDL.h>

namespace {

using Rumbles = std::vector<std::pair<Uint16, Uint16>>;

/// A game controller that exists only inside SDL, as a player's pad would be plugged in, and that
/// writes down every rumble asked of it.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Inkstride test pad";
        desc.userdata = &rumbles;
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            static_cast<Rumbles*>(userdata)->emplace_back(low, high);
            return 0;
        };
        _index = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return _index >= 0; }
    void Unplug() {
        if (_index >= 0) SDL_JoystickDetachVirtual(_index);
        _index = -1;
    }

    Rumbles rumbles;

private:
    int _index = -1;
};

TEST(SdlVibrationPluginTest, APadPluggedInWhilePlayingRumblesAtTheAskedStrengthAndIsDroppedWhenPulledOut) {
    engine::SdlVibrationPlugin plugin;
    if (plugin.IsVibrationAvailable()) GTEST_SKIP() << "a real controller that rumbles is plugged in";
    plugin.Vibrate(40, 200);  // no vibrator: nothing happens

    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    EXPECT_TRUE(plugin.IsVibrationAvailable()) << "found when asked, without a restart";
    plugin.Vibrate(40, 255);
    plugin.Vibrate(40, 51);
    plugin.Vibrate(40, 1000);  // past the scale: as strong as it goes
    EXPECT_EQ(pad.rumbles, (Rumbles{{0xFFFF, 0xFFFF}, {13107, 13107}, {0xFFFF, 0xFFFF}}));

    pad.Unplug();
    EXPECT_FALSE(plugin.IsVibrationAvailable());
}

}  // namespace
