#pragma once

#include <cstdint>
#include <vector>

#include "platform/device/VibrationPlugin.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

/// Vibration on a desktop: the rumble of a game controller, else of a haptic device (a joystick
/// with force feedback). Devices are looked for each time the game asks, so one plugged in while
/// the game runs is used from its next hit on, and one pulled out is dropped.
class SdlVibrationPlugin : public VibrationPlugin {
public:
    SdlVibrationPlugin() = default;
    SdlVibrationPlugin(const SdlVibrationPlugin&) = delete;
    SdlVibrationPlugin& operator=(const SdlVibrationPlugin&) = delete;
    ~SdlVibrationPlugin() override;

    bool IsVibrationAvailable() override;
    void Vibrate(std::int64_t milliseconds, int amplitude) override;

private:
    /// Starts SDL's controller and haptic subsystems once; false when SDL can't (no device support).
    bool Ready();
    /// Closes what is gone and opens what has come since the last look.
    void Refresh();
    void Close();

    bool _tried = false;
    bool _ready = false;
    std::vector<_SDL_GameController*> _controllers;
    std::vector<_SDL_Haptic*> _haptics;
};

}  // namespace engine
