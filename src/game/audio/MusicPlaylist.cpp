/*
 * Registers the playlist component and lists its tracks for reflection.
 */
#include "game/audio/MusicPlaylist.h"

INK_REGISTER(MusicPlaylist)

void MusicPlaylist::Reflect(engine::FieldList<MusicPlaylist>& f) {
    f.Add("_playList", &MusicPlaylist::_playList);
}
