/*
 * Plays clips on the sound device through SDL_mixer, with the mixer channel number serving as the
 * voice number. Open starts SDL audio, checks that a device opens, loads the library and opens the
 * mixer. Start then asks ChunkFor for the clip in the device's format and FreeChannel for a
 * channel, which stays reserved until Stop, even once its clip has ended. Chunks point into sample
 * buffers the backend owns, so channels are halted before those buffers go. CountMixedFrames runs
 * on the audio thread and shares an atomic frame counter with Start, which passes it to SoundLog.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlMixerLibrary.h"
#include "platform/audio/SoundLog.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
// Small enough that a tap's click follows the finger, large enough not to crackle on slow machines.
constexpr int kDeviceBufferFrames = 1024;
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Whether a device opens at all is asked of SDL itself first: SDL_mixer is loaded only for one.
    SDL_AudioSpec wanted{};
    wanted.freq = MIX_DEFAULT_FREQUENCY;
    wanted.format = MIX_DEFAULT_FORMAT;
    wanted.channels = 2;
    wanted.samples = kDeviceBufferFrames;
    const SDL_AudioDeviceID probe =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (probe == 0) {
        error = SDL_GetError();
        // SDL counts subsystem starts, so each failing exit from here on has to give back the one
        // taken above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_CloseAudioDevice(probe);
    const SdlMixerLibrary* mix = SdlMixerLibrary::Load(error);
    if (!mix) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kDeviceBufferFrames) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have settled on another rate or channel count than asked for, and ChunkFor
    // has to convert to what it really runs at.
    mix->QuerySpec(&frequency, &format, &channels);
    mix->AllocateChannels(kInitialChannels);
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(*mix, frequency, format, channels));
    // The hook is attached only here, so the log has to be open before the backend is; otherwise
    // the counter stays at 0.
    if (SoundLog::IsOpen()) mix->SetPostMix(&SdlAudioBackend::CountMixedFrames, backend.get());
    return backend;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::OpenOnWorkerThread(std::string& error) {
    std::unique_ptr<SdlAudioBackend> backend = Open(error);
    // Comes after Open has copied SDL's message into `error`, since the cleanup frees what SDL
    // kept for this thread.
    SDL_TLSCleanup();
    return backend;
}

SdlAudioBackend::SdlAudioBackend(const SdlMixerLibrary& mix, int frequency, std::uint16_t format,
                                 int channels)
    : _mix(mix), _frequency(frequency), _format(format), _channels(channels),
      _channelTaken(kInitialChannels, false) {}

SdlAudioBackend::~SdlAudioBackend() {
    // The hook holds a pointer to this object, so it goes first; then all channels (-1) stop
    // before the chunks and the bytes they play from are freed.
    _mix.SetPostMix(nullptr, nullptr);
    _mix.HaltChannel(-1);
    for (auto& converted : _converted) _mix.FreeChunk(converted->chunk);
    _converted.clear();
    _mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::ChannelVolume(float gain) {
    // Rounds to the nearest step, then clamps: with a maximum of 128, a gain of 0.5 gives 64, and
    // 1.5 gives 192, cut to 128.
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

int SdlAudioBackend::Start(const AudioClip& clip, bool loop, float gain) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = FreeChannel();
    // Set before playing, so the first mix already has this voice's gain and not the one the
    // channel last had.
    _mix.Volume(channel, ChannelVolume(gain));
    const int played = _mix.PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1);
    // The voice sounds from the next mix on; one may have run since the start, so the logged frame
    // can be up to one device buffer late.
    const std::uint64_t startFrame = _mixedFrames.load(std::memory_order_relaxed);
    if (played >= 0) SoundLog::Write(startFrame, clip.Name(), gain);
    if (played < 0) {
        if (!_reportedPlayFailure)
            Log::Warning("audio: can't play '" + clip.Name() + "' (" + SDL_GetError() + ")");
        _reportedPlayFailure = true;
        return -1;
    }
    _channelTaken[static_cast<std::size_t>(channel)] = true;
    return channel;
}

void SdlAudioBackend::SetGain(int voice, float gain) {
    if (voice >= 0) _mix.Volume(voice, ChannelVolume(gain));
}

void SdlAudioBackend::Stop(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= _channelTaken.size()) return;
    _mix.HaltChannel(voice);
    _channelTaken[static_cast<std::size_t>(voice)] = false;
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= _channelTaken.size()) return false;
    return _channelTaken[static_cast<std::size_t>(voice)] && _mix.Playing(voice) != 0;
}

void SdlAudioBackend::CountMixedFrames(void* self, Uint8* /*stream*/, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    // With 16-bit stereo a frame is 2 × 2 = 4 bytes, so a mix of 4096 bytes adds 1024 frames.
    const int frameBytes = backend._channels * static_cast<int>(SDL_AUDIO_BITSIZE(backend._format) / 8);
    if (frameBytes > 0)
        backend._mixedFrames.fetch_add(static_cast<std::uint64_t>(bytes / frameBytes),
                                       std::memory_order_relaxed);
}

int SdlAudioBackend::FreeChannel() {
    // Channels are handed out here rather than by SDL_mixer, so a channel whose clip has just ended
    // keeps answering for its voice until the system gives the number back.
    for (std::size_t i = 0; i < _channelTaken.size(); ++i)
        if (!_channelTaken[i]) return static_cast<int>(i);
    // With all 16 channels taken the list grows to 32 and channel 16 is returned; running voices
    // keep their numbers.
    const int first = static_cast<int>(_channelTaken.size());
    _channelTaken.resize(_channelTaken.size() * 2, false);
    _mix.AllocateChannels(static_cast<int>(_channelTaken.size()));
    return first;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    for (auto& converted : _converted)
        if (converted->clip.Get() == &clip) return converted->chunk;
    DropChunksOfGoneClips();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.Frequency(), _format,
                          static_cast<Uint8>(_channels), _frequency) < 0) {
        Log::Warning("audio: can't convert '" + clip.Name() + "' for the sound device (" + SDL_GetError() +
                     ")");
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    converted->clip.Reset(&clip);
    const std::vector<std::int16_t>& samples = clip.Samples();
    const std::size_t inputBytes = samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the widest step: 1000 input bytes with a
    // len_mult of 2 take 2000.
    converted->bytes.resize(inputBytes * static_cast<std::size_t>(cvt.len_mult));
    if (inputBytes > 0) std::memcpy(converted->bytes.data(), samples.data(), inputBytes);
    // The device plays its own copy from now on; the clip's file gives the samples again should
    // another device need them.
    clip.ReleaseSamples();
    // An empty clip gets no chunk and no cache entry, and Start returns -1 for it without a
    // warning.
    if (inputBytes == 0) return nullptr;
    cvt.buf = converted->bytes.data();
    cvt.len = static_cast<int>(inputBytes);
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) < 0) {
            Log::Warning("audio: can't convert '" + clip.Name() + "' for the sound device (" +
                         SDL_GetError() + ")");
            return nullptr;
        }
        // The converter wanted room for its widest step; the chunk keeps only what it plays.
        converted->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
        converted->bytes.shrink_to_fit();
    }
    // The chunk refers to these bytes without copying them, so the buffer must have its final size
    // by now; moving the unique_ptr below leaves it in place.
    converted->chunk =
        _mix.QuickLoadRaw(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    if (!converted->chunk) return nullptr;
    _converted.push_back(std::move(converted));
    return _converted.back()->chunk;
}

void SdlAudioBackend::DropChunksOfGoneClips() {
    for (auto& converted : _converted) {
        if (converted->clip) continue;
        // A channel still on this chunk has to stop before the chunk is freed. Its number stays
        // reserved until Stop, and IsPlaying answers false meanwhile.
        for (int channel = 0; channel < static_cast<int>(_channelTaken.size()); ++channel)
            if (_mix.GetChunk(channel) == converted->chunk) _mix.HaltChannel(channel);
        _mix.FreeChunk(converted->chunk);
        converted.reset();
    }
    std::erase(_converted, nullptr);
}

}  // namespace engine
