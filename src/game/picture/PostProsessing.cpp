/*
 * Fades the picture from one profile to another with two volumes. A change loads the new profile
 * into the second volume and shifts both weights frame by frame; at the end the first volume takes
 * the profile over and the second is emptied for the next change. A new change stops the running
 * routine first, so two fades do not write the weights at once.
 */
#include "game/picture/PostProsessing.h"

#include "platform/core/Time.h"

namespace StateMachines::PostProsessing {

void PostProsessing::OnCreated() {
    _stateMachine->EnableStateMachine();
}

void PostProsessing::ChangeProfile(engine::VolumeProfile* profile, float speed) {
    StopRoutine(_routine);
    _routine = StartRoutine(SmoothChange(engine::Ref<engine::VolumeProfile>(profile), speed));
}

engine::Routine PostProsessing::SmoothChange(engine::Ref<engine::VolumeProfile> profile, float speed) {
    _volumeTwo->SetProfile(profile.Get());
    // Each step closes the fraction i of what is left of the way, i growing linearly: the blend
    // speeds up and is whole when i reaches 1.
    float i = 0.0f;
    while (true) {
        // At speed 1 with frames of 0.25 s, i is 0, 0.25, 0.5, 0.75 and a starting weight of 1
        // becomes 1, 0.75, 0.375, 0.09.
        _volumeOne->SetWeight(_volumeOne->Weight() + (0.0f - _volumeOne->Weight()) * i);
        _volumeTwo->SetWeight(_volumeTwo->Weight() + (1.0f - _volumeTwo->Weight()) * i);
        co_await engine::NextFrame{};
        i += engine::Time::DeltaTime() * speed;
        if (i >= 1.0f) break;
    }
    _volumeOne->SetWeight(1.0f);
    // Must come before the reset, which clears the profile being read here.
    _volumeOne->SetProfile(_volumeTwo->Profile());
    ResetVolume(*_volumeTwo);
}

void PostProsessing::ResetVolume(engine::Volume& volume) {
    volume.SetWeight(0.0f);
    volume.SetProfile(nullptr);
}

}  // namespace StateMachines::PostProsessing

INK_REGISTER(StateMachines::PostProsessing::PostProsessing)

void StateMachines::PostProsessing::PostProsessing::Reflect(engine::FieldList<PostProsessing>& f) {
    f.Add("_stateMachine", &PostProsessing::_stateMachine, engine::Required)
        .Add("_volumeOne", &PostProsessing::_volumeOne, engine::Required)
        .Add("_volumeTwo", &PostProsessing::_volumeTwo, engine::Required);
}
