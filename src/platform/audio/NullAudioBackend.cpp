#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// Frame times are floats summed into a double clock: a clip of exactly N frames' length must end
// on the N-th frame, not one later because of rounding.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

int NullAudioBackend::Start(const AudioClip& clip, bool loop, float /*gain*/) {
    std::size_t index = 0;
    while (index < _voices.size() && _voices[index].used) ++index;
    if (index == _voices.size()) _voices.emplace_back();
    Voice& voice = _voices[index];
    voice.clip.Reset(&clip);
    voice.startTime = Time::UnscaledTime();
    voice.loop = loop;
    voice.used = true;
    return static_cast<int>(index);
}

void NullAudioBackend::SetGain(int /*voice*/, float /*gain*/) {}

void NullAudioBackend::Stop(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= _voices.size()) return;
    _voices[static_cast<std::size_t>(voice)] = Voice{};
}

bool NullAudioBackend::IsPlaying(int voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= _voices.size()) return false;
    const Voice& v = _voices[static_cast<std::size_t>(voice)];
    const AudioClip* clip = v.clip.Get();
    if (!v.used || !clip) return false;
    if (v.loop) return true;
    return Time::UnscaledTime() - v.startTime + kTimeTolerance < clip->Length();
}

}  // namespace engine
