/*
 * Turns decibel levels held in named parameters into the linear gain of a mixer group. SetFloat
 * only stores a value; GroupGain works the product out afresh from the stored values at each call,
 * so a change takes effect the next time a caller asks. Lookups scan the lists from the front, and
 * the first parameter with a matching name wins. OnLoaded logs mistakes in the lists but leaves
 * the lists as they are.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

AudioMixer::ExposedParameter* AudioMixer::Find(const std::string& name) {
    for (ExposedParameter& parameter : _exposedParameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    ExposedParameter* parameter = Find(name);
    if (!parameter) return false;
    parameter->value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    for (const ExposedParameter& parameter : _exposedParameters)
        if (parameter.name == name) {
            value = parameter.value;
            return true;
        }
    return false;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // -80 dB is the mixer's silence: the factor there (1e-4) would still be faintly audible.
    if (decibels <= -80.0f) return 0.0f;
    // -20 dB gives 0.1 and +20 dB gives 10: positive levels amplify, with no upper limit here.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::OwnGain(const std::string& group) const {
    float gain = 1.0f;
    for (const ExposedParameter& parameter : _exposedParameters)
        if (parameter.group == group) gain *= DecibelsToGain(parameter.value);
    return gain;
}

float AudioMixer::GroupGain(const std::string& group) const {
    const float master = OwnGain(MasterGroup);
    // Master returns early so that its own gain isn't applied twice.
    if (group == MasterGroup || !HasGroup(group)) return master;
    return master * OwnGain(group);
}

bool AudioMixer::HasGroup(const std::string& group) const {
    return std::find(_groups.begin(), _groups.end(), group) != _groups.end();
}

void AudioMixer::OnLoaded() {
    const std::string where = "audio mixer '" + Path() + "': ";
    // Each entry is compared with the earlier ones only, so a name listed three times is logged 1
    // + 2 = 3 times.
    for (size_t i = 0; i < _groups.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (_groups[j] == _groups[i]) Log::Error(where + "group '" + _groups[i] + "' is listed twice");
    for (size_t i = 0; i < _exposedParameters.size(); ++i) {
        const ExposedParameter& parameter = _exposedParameters[i];
        // Only the first of two same-named parameters could ever be reached by name.
        for (size_t j = 0; j < i; ++j)
            if (_exposedParameters[j].name == parameter.name)
                Log::Error(where + "exposed parameter '" + parameter.name + "' is listed twice");
        if (std::find(_groups.begin(), _groups.end(), parameter.group) == _groups.end())
            Log::Error(where + "exposed parameter '" + parameter.name + "' drives the unknown group '" +
                       parameter.group + "'");
    }
}

}  // namespace engine

INK_REGISTER(engine::AudioMixer)

void engine::AudioMixer::ExposedParameter::ReflectRecord(RecordFields<ExposedParameter>& f) {
    f.Add<&ExposedParameter::name>("name")
        .Add<&ExposedParameter::group>("group")
        .Add<&ExposedParameter::value>("value");
}

void engine::AudioMixer::Reflect(FieldList<AudioMixer>& f) {
    f.Add("_groups", &AudioMixer::_groups).Add("_exposedParameters", &AudioMixer::_exposedParameters);
}
