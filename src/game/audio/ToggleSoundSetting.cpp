/*
 * Supplies the mixer parameter that the inherited click handler sets for sound.
 */
#include "game/audio/ToggleSoundSetting.h"

#include "game/audio/Audio.h"

const char* ToggleSoundSetting::MixerParameter() const {
    return Audio::SoundParameter;
}

INK_REGISTER(ToggleSoundSetting)
