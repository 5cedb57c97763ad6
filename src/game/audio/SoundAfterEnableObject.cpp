/*
 * Hands the clip to the Sound singleton on activation; while there is no singleton, nothing is
 * played.
 */
#include "game/audio/SoundAfterEnableObject.h"

#include "game/audio/Sound.h"

void SoundAfterEnableObject::OnActivated() {
    if (Sound* sound = Sound::Instance()) sound->Play(_clip.Get());
}

INK_REGISTER(SoundAfterEnableObject)

void SoundAfterEnableObject::Reflect(engine::FieldList<SoundAfterEnableObject>& f) {
    f.Add("_clip", &SoundAfterEnableObject::_clip);
}
