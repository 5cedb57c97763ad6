/*
 * Hands out the installed plugin, or an SDL one built on the first request that finds none
 * installed.
 */
#include "platform/device/VibrationPlugin.h"

#include "platform/device/SdlVibrationPlugin.h"

namespace engine {

namespace {
VibrationPlugin* installed = nullptr;
}  // namespace

VibrationPlugin& VibrationPlugin::Current() {
    if (installed) return *installed;
    static SdlVibrationPlugin sdl;
    return sdl;
}

void VibrationPlugin::Install(VibrationPlugin* plugin) {
    installed = plugin;
}

}  // namespace engine
