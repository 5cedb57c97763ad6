/*
 * Keeps one audio source playing from the current playlist. PlayNewPlaylist swaps the playlist and
 * starts a clip at once; after that OnAfterFrame polls the source and starts another clip when it
 * has stopped.
 */
#include "game/audio/Music.h"

#include "platform/core/Random.h"

void Music::PlayNewPlaylist(MusicPlaylist* musicPlaylist, bool playRandom) {
    // Null is ignored too, so passing it does not stop the music: the current playlist stays.
    if (!musicPlaylist || _currentPlaylist.Get() == musicPlaylist) return;
    _currentPlaylist.Reset(musicPlaylist);
    PlayClip(GetClip(*musicPlaylist, playRandom));
}

void Music::SetVolume(float volume) {
    if (engine::AudioSource* source = _audioSource.Get()) source->SetVolume(volume);
}

void Music::OnAfterFrame() {
    engine::AudioSource* source = _audioSource.Get();
    const MusicPlaylist* playlist = _currentPlaylist.Get();
    if (!source || !playlist || source->IsPlaying()) return;
    PlayClip(GetClip(*playlist, true));
}

engine::AudioClip* Music::GetClip(const MusicPlaylist& musicPlaylist, bool random) const {
    const auto& clips = musicPlaylist.PlayList();
    // An empty playlist is an authoring slip; it plays nothing rather than reading past the end.
    if (clips.empty()) return nullptr;
    // The upper bound has to be exclusive: 3 clips give an index from 0 to 2. The last index is
    // not remembered, so a track may follow itself.
    const int index = random ? engine::Random::Range(0, static_cast<int>(clips.size())) : 0;
    return clips[static_cast<std::size_t>(index)].Get();
}

void Music::PlayClip(engine::AudioClip* clip) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}

INK_REGISTER(Music)

void Music::Reflect(engine::FieldList<Music>& f) {
    f.Add("_audioSource", &Music::_audioSource);
}
