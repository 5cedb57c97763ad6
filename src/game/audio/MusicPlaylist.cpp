#include "game/audio/MusicPlaylist.h"

INK_REGISTER(MusicPlaylist)
