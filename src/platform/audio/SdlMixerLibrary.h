#pragma once

#include <string>

#include <SDL_mixer.h>

namespace engine {

/// SDL_mixer, loaded only once a sound device has been found. Without a device the game never needs
/// it, and with it come its codec libraries and theirs (MIDI synthesis, module and compressed
/// formats: some thirty libraries, about 3 MB of a run's memory and their loading at every start).
/// The functions are SDL_mixer's own, as its header declares them. Loaded once, for the whole run.
class SdlMixerLibrary {
public:
    /// The library, loaded if it was not; null with `error` saying why when it can't be.
    static const SdlMixerLibrary* Load(std::string& error);

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_SetPostMix) SetPostMix = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;

private:
    SdlMixerLibrary() = default;
};

}  // namespace engine
