#pragma once

#include <cstdint>

#include "game/foundation/Singleton.h"
#include "game/level/UserSettings.h"
#include "platform/core/Ref.h"

/// The game's way to the device's vibrator, kept across scene loads: a vibration goes through only
/// while the player's vibration setting is on and the device has a vibrator, both looked at for each
/// request, so switching the setting or plugging a controller in counts from the next hit on.
class MobileVibration : public Singleton<MobileVibration> {
    INK_OBJECT(MobileVibration, Singleton<MobileVibration>)

public:
    static void Reflect(engine::FieldList<MobileVibration>& f);

    /// One vibration of `milliseconds` at `amplitude` (1 to 255), or nothing.
    void Vibrate(std::int64_t milliseconds, int amplitude);

protected:
    void OnActivated() override;

private:
    engine::Ref<UserSettings> _settings;
};
