/*
 * Links a sound-requesting component to the shared player. OnCreated looks the requester up once;
 * activation subscribes PlayRandomSound to its event and deactivation removes it, so an inactive
 * group no longer answers requests.
 */
#include "game/audio/SoundsGroup.h"

#include "game/audio/Sound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void SoundsGroup::PlayRandomSound() {
    if (_clips.empty()) return;
    Sound* sound = Sound::Instance();
    if (!sound) return;
    // With 4 clips the index runs from 0 to 3.
    sound->Play(
        _clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_clips.size())))].Get());
}

void SoundsGroup::OnCreated() {
    _outputting.Reset(GetComponent<IOutputTheSound>());
}

void SoundsGroup::OnActivated() {
    if (IOutputTheSound* outputting = _outputting.Get())
        outputting->OutputtingSound.Subscribe(this, &SoundsGroup::PlayRandomSound);
}

void SoundsGroup::OnDeactivated() {
    if (IOutputTheSound* outputting = _outputting.Get())
        outputting->OutputtingSound.Unsubscribe(this, &SoundsGroup::PlayRandomSound);
}

INK_REGISTER(SoundsGroup)

void SoundsGroup::Reflect(engine::FieldList<SoundsGroup>& f) {
    f.Add("_clips", &SoundsGroup::_clips);
}
