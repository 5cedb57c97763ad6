#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/PostProcessValues.h"
#include "platform/render/VolumeProfile.h"

namespace engine {

/// A global post-processing volume: applies its profile to the whole picture with its weight.
/// In data:
///     {"type": "Volume", "fields": {"_weight": 1, "_priority": 0, "_profile": {"asset":
///     "PostProcessing/Menu"}}}
class Volume : public Component {
    INK_OBJECT(Volume, Component)

public:
    static void Reflect(FieldList<Volume>& f);

    /// How much of the profile is applied, kept within [0, 1].
    float Weight() const { return _weight; }
    void SetWeight(float weight);
    /// Volumes of higher priority are applied later, over those of lower priority.
    float Priority() const { return _priority; }
    void SetPriority(float priority) { _priority = priority; }
    /// The look, or nullptr for none (the volume then has no effect).
    VolumeProfile* Profile() const { return _profile.Get(); }
    void SetProfile(VolumeProfile* profile) { _profile.Reset(profile); }

    /// The values of every active volume of the current world blended: starting from the neutral
    /// values, each volume with a profile, from the lowest priority up (equal priorities in
    /// activation order), moves the values towards its profile's by its weight.
    static PostProcessValues Blend();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    float _weight = 1.0f;
    float _priority = 0.0f;
    Ref<VolumeProfile> _profile;
};

}  // namespace engine
