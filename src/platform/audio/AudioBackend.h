#pragma once

namespace engine {

class AudioClip;

/// What the audio system needs of a sound output: voices that play one clip each, by number.
///
/// A voice number stays taken from Start until Stop, also after the clip has ended by itself, so
/// the system can still ask about it; Stop gives the number back.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// For messages and tests: "SDL_mixer" or "null".
    virtual const char* Name() const = 0;
    /// Starts `clip` at linear `gain` (1 full); the voice number, or -1 when it can't play.
    virtual int Start(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    /// Silences the voice at once and frees its number.
    virtual void Stop(int voice) = 0;
    /// False once a voice's clip has ended (never for a looping one) or it was stopped.
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
