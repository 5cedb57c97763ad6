#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Plays its clip on the shared Sound player each time its object is switched on (a window or an
/// effect appearing).
class SoundAfterEnableObject : public engine::Component {
    INK_OBJECT(SoundAfterEnableObject, engine::Component)

public:
    static void Reflect(engine::FieldList<SoundAfterEnableObject>& f);

protected:
    void OnActivated() override;

private:
    engine::Ref<engine::AudioClip> _clip;
};
