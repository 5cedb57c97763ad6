#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The tracks of one screen's music; the music player picks among them.
class MusicPlaylist : public engine::Component {
    INK_OBJECT(MusicPlaylist, engine::Component)

public:
    static void Reflect(engine::FieldList<MusicPlaylist>& f);

    const std::vector<engine::Ref<engine::AudioClip>>& PlayList() const { return _playList; }

private:
    std::vector<engine::Ref<engine::AudioClip>> _playList;
};
