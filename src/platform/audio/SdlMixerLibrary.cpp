#include "platform/audio/SdlMixerLibrary.h"

#include <dlfcn.h>

#include <memory>

namespace engine {

namespace {

// The name the library is installed under for SDL_mixer 2 (what the linker would have recorded).
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Find(void* library, const char* name, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into && error.empty()) error = std::string(kLibrary) + " has no " + name;
    return into != nullptr;
}

struct Loaded {
    std::unique_ptr<SdlMixerLibrary> library;
    std::string error;
};

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::Load(std::string& error) {
    // Made once, by whichever thread first asks (the sound device opens on a thread of its own),
    // and never unloaded: every backend of the run calls into it.
    static const Loaded loaded = [] {
        Loaded result;
        void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            result.error = std::string("SDL_mixer can't be loaded (") + (reason ? reason : kLibrary) + ")";
            return result;
        }
        std::unique_ptr<SdlMixerLibrary> mix(new SdlMixerLibrary());
        std::string& why = result.error;
        const bool found = Find(handle, "Mix_OpenAudio", mix->OpenAudio, why) &
                           Find(handle, "Mix_CloseAudio", mix->CloseAudio, why) &
                           Find(handle, "Mix_QuerySpec", mix->QuerySpec, why) &
                           Find(handle, "Mix_AllocateChannels", mix->AllocateChannels, why) &
                           Find(handle, "Mix_SetPostMix", mix->SetPostMix, why) &
                           Find(handle, "Mix_Volume", mix->Volume, why) &
                           Find(handle, "Mix_PlayChannelTimed", mix->PlayChannelTimed, why) &
                           Find(handle, "Mix_HaltChannel", mix->HaltChannel, why) &
                           Find(handle, "Mix_Playing", mix->Playing, why) &
                           Find(handle, "Mix_GetChunk", mix->GetChunk, why) &
                           Find(handle, "Mix_QuickLoad_RAW", mix->QuickLoadRaw, why) &
                           Find(handle, "Mix_FreeChunk", mix->FreeChunk, why);
        if (found) result.library = std::move(mix);
        return result;
    }();
    if (!loaded.library) error = loaded.error;
    return loaded.library.get();
}

}  // namespace engine
