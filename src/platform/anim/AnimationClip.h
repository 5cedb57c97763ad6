#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/HumanBone.h"
#include "platform/scene/Asset.h"

namespace engine {

/// Keyframed motion of the humanoid bones over a length of seconds, with named events.
///
/// A data asset ("Animation/Humanoid/Run"); its name is its file name. Rotation keys are local Euler
/// angles in degrees, interpolated by slerp; position keys are local positions, interpolated
/// linearly. The format is described in docs/animation-format.md.
class AnimationClip : public Asset {
    INK_OBJECT(AnimationClip, Asset)

public:
    /// A moment of the clip at which the animator calls the handlers registered under `name`
    /// (see AnimationEvents) on the components of its object, with one of the arguments.
    struct Event {
        float time = 0.0f;  ///< Normalized: 0 the start of the clip, 1 its end.
        std::string name;
        float floatParameter = 0.0f;
        int intParameter = 0;
        std::string stringParameter;

        static void ReflectRecord(RecordFields<Event>& f) {
            f.Add<&Event::time>("time")
                .Add<&Event::name>("name")
                .Add<&Event::floatParameter>("float")
                .Add<&Event::intParameter>("int")
                .Add<&Event::stringParameter>("string");
        }
    };

    /// The keys of one bone: each [time in seconds, x, y, z].
    struct Track {
        HumanBone bone = HumanBone::Pelvis;
        std::vector<glm::vec4> keys;

        static void ReflectRecord(RecordFields<Track>& f) {
            f.Add<&Track::bone>("bone").Add<&Track::keys>("keys");
        }
    };

    static void Reflect(FieldList<AnimationClip>& f) {
        f.Add("_length", &AnimationClip::_length)
            .Add("_events", &AnimationClip::_events)
            .Add("_rotations", &AnimationClip::_rotations)
            .Add("_positions", &AnimationClip::_positions);
    }

    /// Seconds one pass of the clip takes at speed 1.
    float Length() const { return _length; }
    /// Events in time order.
    const std::vector<Event>& Events() const { return _events; }

    /// The bone's local rotation `seconds` into the clip; false when the clip does not key the bone.
    bool SampleRotation(HumanBone bone, float seconds, glm::quat& rotation) const;
    /// The bone's local position `seconds` into the clip; false when the clip does not key it.
    bool SamplePosition(HumanBone bone, float seconds, glm::vec3& position) const;

    bool Validate(std::string& error) override;

private:
    struct RotationKey {
        float time;
        glm::quat value;
    };
    struct PositionKey {
        float time;
        glm::vec3 value;
    };

    bool ValidateTracks(const std::vector<Track>& tracks, const char* field, std::string& error) const;

    float _length = 1.0f;
    std::vector<Event> _events;
    std::vector<Track> _rotations;
    std::vector<Track> _positions;
    // Built by Validate from the tracks above, indexed by bone; an empty list means "not keyed".
    std::array<std::vector<RotationKey>, kHumanBoneCount> _rotationKeys;
    std::array<std::vector<PositionKey>, kHumanBoneCount> _positionKeys;
};

}  // namespace engine
