/*
 * Plays clips on the audio source of its own object.
 */
#include "game/audio/Sound.h"

void Sound::Play(engine::AudioClip* clip) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source || !clip) return;
    source->SetClip(clip);
    source->PlayOneShot(clip);
}

void Sound::OnActivated() {
    // Looked up again on each activation.
    _audioSource.Reset(GetComponent<engine::AudioSource>());
}

INK_REGISTER(Sound)
