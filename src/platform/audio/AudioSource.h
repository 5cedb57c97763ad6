#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

/// A component that plays clips through a group of the project's audio mixer.
///
/// Play() sounds the source's own clip (restarting it if it plays); PlayOneShot() adds an
/// independent, overlapping voice of any clip. Both follow the source's volume and its group's
/// mixer level while they sound; both stop when the source stops being active.
///
/// Scene data: {"type": "AudioSource", "fields": {"_clip": {"asset": "Audio/Music/Menu1"},
///   "_volume": 0.8, "_loop": false, "_playOnAwake": false, "_outputGroup": "Music"}}
class AudioSource : public Component {
    INK_OBJECT(AudioSource, Component)

public:
    static void Reflect(FieldList<AudioSource>& f);

    /// Starts the source's clip from its beginning, replacing the one it was playing (one-shots go
    /// on). Nothing happens without a clip; an inactive source can't play.
    void Play();
    /// Silences every voice of this source, its clip and its one-shots.
    void Stop();
    /// Plays `clip` once more on top of whatever sounds, at the source's volume times `volumeScale`.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    /// True while the source's clip or any of its one-shots sounds.
    bool IsPlaying() const;

    AudioClip* Clip() const { return _clip.Get(); }
    /// A different clip stops the playing one; the next Play() starts the new one.
    void SetClip(AudioClip* clip);
    float Volume() const { return _volume; }
    /// Clamped to [0, 1]; voices already sounding follow it.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    /// Takes effect at the next Play().
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    /// The mixer group this source plays through; empty for Master.
    const std::string& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(std::string group) { _outputGroup = std::move(group); }

protected:
    /// Plays the clip each time the source becomes active, when it is set to play on awake.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool CanPlay(const char* what) const;

    Ref<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    std::string _outputGroup;
};

}  // namespace engine
