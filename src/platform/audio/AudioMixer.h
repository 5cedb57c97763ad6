#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"

namespace engine {

/// The audio project's mixer: named groups that sources play through, and exposed float parameters
/// in decibels that the game sets by name (for example a group's volume, 0 dB full, -80 dB silent).
///
/// This is the data side only: the sound backend reads the values when it mixes. Loaded from a data
/// asset such as "Audio/Mixer":
///     {"type": "AudioMixer", "fields": {"_groups": ["Master", "Music"],
///      "_exposedParameters": [{"name": "Music", "group": "Music", "value": 0}]}}
class AudioMixer : public Asset {
    INK_OBJECT(AudioMixer, Asset)

public:
    /// One exposed parameter: its name, the group whose volume it drives, its value in decibels.
    struct ExposedParameter {
        std::string name;
        std::string group;
        float value = 0.0f;

        static void ReflectRecord(RecordFields<ExposedParameter>& f);
    };

    static void Reflect(FieldList<AudioMixer>& f);

    /// Sets an exposed parameter; false (and nothing changes) when no parameter has this name.
    bool SetFloat(const std::string& name, float value);
    /// Reads an exposed parameter into `value`; false (and `value` untouched) for an unknown name.
    bool GetFloat(const std::string& name, float& value) const;

    /// The group every other group plays through.
    static constexpr const char* MasterGroup = "Master";
    /// The amplitude factor of a level in decibels: 10^(dB/20), and 0 (silent) at -80 dB or below.
    static float DecibelsToGain(float decibels);
    /// The linear gain a sound routed to `group` gets from the mixer: the product of the gains of
    /// the exposed parameters that drive the group, times the Master group's for any other group.
    /// An empty or unknown name plays through Master alone.
    float GroupGain(const std::string& group) const;
    bool HasGroup(const std::string& group) const;

    const std::vector<std::string>& Groups() const { return _groups; }
    const std::vector<ExposedParameter>& ExposedParameters() const { return _exposedParameters; }

    /// Reports authoring mistakes: duplicate names and parameters bound to no group.
    void OnLoaded() override;

private:
    ExposedParameter* Find(const std::string& name);
    float OwnGain(const std::string& group) const;

    std::vector<std::string> _groups;
    std::vector<ExposedParameter> _exposedParameters;
};

}  // namespace engine
