/*
 * Passes on a vibration request only if the player's setting and then the device allow it, and
 * otherwise drops it silently. Missing settings count as vibration switched off.
 */
#include "game/vibration/MobileVibration.h"

#include "platform/device/VibrationPlugin.h"
#include "platform/scene/SceneManager.h"

void MobileVibration::Vibrate(std::int64_t milliseconds, int amplitude) {
    const UserSettings* settings = _settings.Get();
    if (!settings || !settings->Vibration()) return;
    engine::VibrationPlugin& plugin = engine::VibrationPlugin::Current();
    if (!plugin.IsVibrationAvailable()) return;
    plugin.Vibrate(milliseconds, amplitude);
}

void MobileVibration::OnActivated() {
    // Vibration components in later scenes reach this object through Instance(), so it must
    // outlive its first scene.
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

INK_REGISTER(MobileVibration)

void MobileVibration::Reflect(engine::FieldList<MobileVibration>& f) {
    f.Add("_settings", &MobileVibration::_settings);
}
