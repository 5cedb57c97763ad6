#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/HumanBone.h"
#include "platform/scene/Asset.h"

namespace engine {

/// Keyframed motion over a length of seconds, with named events.
///
/// A data asset ("Animation/Humanoid/Run"); its name is its file name. Rotation keys are local Euler
/// angles in degrees, interpolated by slerp; position and scale keys are local positions and scales,
/// interpolated linearly. A humanoid clip keys the bones of a HumanoidSkeleton by their bone names; a
/// generic clip keys objects below the animator's object by their object names (channels), and may
/// scale them too. The format is described in docs/animation-format.md.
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

        static void ReflectRecord(RecordFields<Event>& f);
    };

    /// The keys of one bone, or of one object for a generic clip: each [time in seconds, x, y, z].
    struct Track {
        std::string bone;
        std::vector<glm::vec4> keys;

        static void ReflectRecord(RecordFields<Track>& f);
    };

    static void Reflect(FieldList<AnimationClip>& f);

    /// The name of the animator's own object in a generic clip ("." in files means the same).
    static constexpr std::string_view kSelf = "";

    /// Seconds one pass of the clip takes at speed 1.
    float Length() const { return _length; }
    /// Events in time order.
    const std::vector<Event>& Events() const { return _events; }

    /// Whether the clip keys objects by name rather than humanoid bones.
    bool Generic() const { return _generic; }

    /// The bone's local rotation `seconds` into the clip; false when the clip does not key the bone.
    bool SampleRotation(HumanBone bone, float seconds, glm::quat& rotation) const;
    /// The bone's local position `seconds` into the clip; false when the clip does not key it.
    bool SamplePosition(HumanBone bone, float seconds, glm::vec3& position) const;

    /// The objects a generic clip keys, each once, in the order the file first names them; kSelf
    /// for the animator's own object. Empty for a humanoid clip.
    std::size_t ChannelCount() const { return _channels.size(); }
    const std::string& ChannelName(std::size_t channel) const { return _channels[channel].name; }
    /// Overwrites the parts of the local pose that the clip keys for this channel, `seconds` in.
    void SampleChannel(std::size_t channel, float seconds, glm::vec3& position, glm::quat& rotation,
                       glm::vec3& scale) const;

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

    struct Channel {
        std::string name;
        std::vector<RotationKey> rotations;
        std::vector<PositionKey> positions;
        std::vector<PositionKey> scales;
    };

    bool ValidateTracks(std::vector<Track>& tracks, const char* field, std::string& error) const;
    Channel& ChannelNamed(const std::string& name);

    float _length = 1.0f;
    bool _generic = false;
    std::vector<Event> _events;
    std::vector<Track> _rotations;
    std::vector<Track> _positions;
    std::vector<Track> _scales;
    // Built by Validate from the tracks above. A humanoid clip's keys are indexed by bone, a generic
    // clip's by channel; an empty list means "not keyed".
    std::array<std::vector<RotationKey>, kHumanBoneCount> _rotationKeys;
    std::array<std::vector<PositionKey>, kHumanBoneCount> _positionKeys;
    std::vector<Channel> _channels;
};

}  // namespace engine
