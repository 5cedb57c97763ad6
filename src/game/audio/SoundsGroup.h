#pragma once

#include <vector>

#include "game/foundation/IOutputTheSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Answers the sound requests of the IOutputTheSound component on its own scene object with one
/// random clip of its list, played on the shared Sound player.
class SoundsGroup : public engine::Component {
    INK_OBJECT(SoundsGroup, engine::Component)

public:
    static void Reflect(engine::FieldList<SoundsGroup>& f);

    /// The sound source this group serves, none when its object has no IOutputTheSound.
    IOutputTheSound* Outputting() const { return _outputting.Get(); }
    /// Plays one clip of the list chosen at random; nothing when the list is empty.
    void PlayRandomSound();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::vector<engine::Ref<engine::AudioClip>> _clips;
    engine::Ref<IOutputTheSound> _outputting;
};
