#pragma once

/// A scene-bound entry point that switches the music to its owner's playlist.
class IOutputTheMusic {
public:
    virtual ~IOutputTheMusic() = default;
    virtual void SetPlaylist() = 0;
};
