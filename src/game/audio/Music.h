#pragma once

#include "game/audio/MusicPlaylist.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The one music player: plays a playlist track after track, each chosen at random, until another
/// playlist is asked for.
class Music : public engine::Component {
    INK_OBJECT(Music, engine::Component)

public:
    /// The music volume outside drawing.
    static constexpr float DefaultVolumeMusic = 0.8f;

    static void Reflect(engine::FieldList<Music>& f);

    /// Switches to `musicPlaylist` and starts one of its tracks (a random one, or the first). Asking
    /// for the playlist already playing changes nothing, so its track is not restarted.
    void PlayNewPlaylist(MusicPlaylist* musicPlaylist, bool playRandom);
    /// The music source's volume, 0 to 1.
    void SetVolume(float volume);

protected:
    /// Starts a random track of the current playlist once the last one has ended.
    void OnAfterFrame() override;

private:
    engine::AudioClip* GetClip(const MusicPlaylist& musicPlaylist, bool random) const;
    void PlayClip(engine::AudioClip* clip);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<MusicPlaylist> _currentPlaylist;
};
