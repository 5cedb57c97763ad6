/*
 * Supplies the mixer parameter that the inherited click handler sets for music.
 */
#include "game/audio/ToggleMusicSetting.h"

#include "game/audio/Audio.h"

const char* ToggleMusicSetting::MixerParameter() const {
    return Audio::MusicParameter;
}

INK_REGISTER(ToggleMusicSetting)
