#pragma once

#include "game/foundation/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

/// The shared sound-effect player: every effect of the game plays on its one audio source, each
/// as an overlapping one-shot.
class Sound : public Singleton<Sound> {
    INK_OBJECT(Sound, Singleton<Sound>)

public:
    /// Plays `clip` once on top of whatever sounds.
    void Play(engine::AudioClip* clip);

protected:
    void OnActivated() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};
