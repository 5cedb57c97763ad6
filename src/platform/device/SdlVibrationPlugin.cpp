#include "platform/device/SdlVibrationPlugin.h"

#include <algorithm>
#include <limits>
#include <string>

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
}  // namespace

SdlVibrationPlugin::~SdlVibrationPlugin() {
    Close();
    if (_ready) SDL_QuitSubSystem(kSubsystems);
}

bool SdlVibrationPlugin::Ready() {
    if (_tried) return _ready;
    _tried = true;
    // Hot-plugging is found by polling below, so the game needs no controller events of its own.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    _ready = SDL_InitSubSystem(kSubsystems) == 0;
    if (!_ready)
        Log::Warning(std::string("vibration: no controller or haptic support (") + SDL_GetError() + ")");
    return _ready;
}

void SdlVibrationPlugin::Close() {
    for (SDL_GameController* controller : _controllers) SDL_GameControllerClose(controller);
    for (SDL_Haptic* haptic : _haptics) SDL_HapticClose(haptic);
    _controllers.clear();
    _haptics.clear();
}

void SdlVibrationPlugin::Refresh() {
    // Device lists change only when SDL looks again; the window's event pump does that in a
    // windowed run, this does it in any run.
    SDL_JoystickUpdate();
    // Controllers stay open while attached, so a rumble that is playing is not cut by the next look.
    std::erase_if(_controllers, [](SDL_GameController* controller) {
        if (SDL_GameControllerGetAttached(controller)) return false;
        SDL_GameControllerClose(controller);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        const bool open = std::any_of(_controllers.begin(), _controllers.end(), [id](SDL_GameController* c) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
        });
        if (open) continue;
        if (SDL_GameController* controller = SDL_GameControllerOpen(i)) {
            if (SDL_GameControllerHasRumble(controller))
                _controllers.push_back(controller);
            else
                SDL_GameControllerClose(controller);
        }
    }
    // Haptic devices without a controller mapping (force-feedback joysticks) are looked up afresh.
    for (SDL_Haptic* haptic : _haptics) SDL_HapticClose(haptic);
    _haptics.clear();
    if (!_controllers.empty()) return;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            _haptics.push_back(haptic);
        else
            SDL_HapticClose(haptic);
    }
}

bool SdlVibrationPlugin::IsVibrationAvailable() {
    if (!Ready()) return false;
    Refresh();
    return !_controllers.empty() || !_haptics.empty();
}

void SdlVibrationPlugin::Vibrate(std::int64_t milliseconds, int amplitude) {
    if (!Ready() || milliseconds <= 0) return;
    if (_controllers.empty() && _haptics.empty()) Refresh();
    const float strength =
        static_cast<float>(std::clamp(amplitude, 1, MaxAmplitude)) / static_cast<float>(MaxAmplitude);
    const Uint32 length =
        static_cast<Uint32>(std::min<std::int64_t>(milliseconds, std::numeric_limits<Uint32>::max()));
    const Uint16 motor = static_cast<Uint16>(strength * 0xFFFF);
    for (SDL_GameController* controller : _controllers)
        SDL_GameControllerRumble(controller, motor, motor, length);
    for (SDL_Haptic* haptic : _haptics) SDL_HapticRumblePlay(haptic, strength, length);
}

}  // namespace engine
