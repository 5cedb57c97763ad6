#pragma once

#include <cstdint>

namespace engine {

/// The device's vibrator as the game sees it: whether there is one, and one vibration of a length
/// and a strength. The amplitude scale is a phone's, 1 (faintest) to 255 (strongest); values
/// outside it are clamped.
///
/// One plugin serves the whole program; by default it is the SDL one (game-controller rumble, then
/// haptic devices). Tests install a recording plugin of their own with Install.
class VibrationPlugin {
public:
    static constexpr int MaxAmplitude = 255;

    virtual ~VibrationPlugin() = default;

    /// True only when the plugin is ready and a device that can vibrate is there now.
    virtual bool IsVibrationAvailable() = 0;
    /// One vibration of `milliseconds` at `amplitude`; nothing when no device can vibrate.
    virtual void Vibrate(std::int64_t milliseconds, int amplitude) = 0;

    /// The plugin in use.
    static VibrationPlugin& Current();
    /// Makes `plugin` the one in use (none: back to the SDL plugin); the caller keeps it alive while
    /// it is installed.
    static void Install(VibrationPlugin* plugin);
};

}  // namespace engine
