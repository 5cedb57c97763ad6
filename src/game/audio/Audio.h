#pragma once

#include "game/level/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Brings the player's music and sound switches to the mixer once the scene has started, after the
/// settings file has been read.
class Audio : public engine::Component {
    INK_OBJECT(Audio, engine::Component)

public:
    /// The mixer parameters the switches drive and their levels in decibels.
    static constexpr const char* MusicParameter = "Music";
    static constexpr const char* SoundParameter = "Sound";
    static constexpr float VolumeOn = 0.0f;
    static constexpr float VolumeOff = -80.0f;

    static void Reflect(engine::FieldList<Audio>& f);

    /// Sets `parameter` of `mixer` to full volume when `on`, to silence otherwise.
    static void SetSwitch(engine::AudioMixer& mixer, const char* parameter, bool on);

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<UserSettings> _settings;
    engine::Ref<engine::AudioMixer> _mixer;
};
