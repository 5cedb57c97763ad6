/*
 * Checks a loaded clip and turns its file tracks into typed key lists that can be sampled at a
 * time in seconds. Validate is the gate: it refuses bad data with a message, then sorts the events
 * and rebuilds the per-bone lists or the named channels. Sampling reads only those built lists, so
 * a clip yields no pose before Validate has succeeded. It also relies on the strictly rising key
 * times that ValidateTracks enforces, without testing them again.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Transform.h"

namespace engine {

namespace {

/// Index of the last key at or before `seconds`, or -1 before the first key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float seconds) {
    int index = -1;
    // The cast to int lets index start at -1. With keys at 0, 1 and 2, both 1.0 and 1.5 stop at
    // index 1, because a key counts as reached at its exact time.
    while (index + 1 < static_cast<int>(keys.size()) && keys[static_cast<size_t>(index + 1)].time <= seconds)
        ++index;
    return index;
}

// Needs at least one key, which callers test first, since front() of an empty vector is undefined.
// Times before the first key hold its value, and times from the last key on hold the last value.
template <class Key, class Mix>
auto Sample(const std::vector<Key>& keys, float seconds, Mix mix) {
    const int i = KeyBefore(keys, seconds);
    if (i < 0) return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
    const Key& a = keys[static_cast<size_t>(i)];
    const Key& b = keys[static_cast<size_t>(i + 1)];
    // The divisor is above zero because validated key times strictly rise. Keys at 1 and 3 sampled
    // at 1.5 give a weight of 0.25.
    return mix(a.value, b.value, (seconds - a.time) / (b.time - a.time));
}

// A stream prints 2.5 as "2.5", where std::to_string would give "2.500000" in the message.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// On false, rotation is left untouched, so a caller can fill in a default beforehand, as
// Animator::Pose does with the rest pose.
bool AnimationClip::SampleRotation(HumanBone bone, float seconds, glm::quat& rotation) const {
    const auto& keys = _rotationKeys[static_cast<size_t>(bone)];
    if (keys.empty()) return false;
    rotation = Sample(keys, seconds,
                      [](const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); });
    return true;
}

bool AnimationClip::SamplePosition(HumanBone bone, float seconds, glm::vec3& position) const {
    const auto& keys = _positionKeys[static_cast<size_t>(bone)];
    if (keys.empty()) return false;
    position = Sample(keys, seconds,
                      [](const glm::vec3& a, const glm::vec3& b, float t) { return glm::mix(a, b, t); });
    return true;
}

// The channel must be below ChannelCount(); the index is not checked. Parts without keys keep the
// values the caller passed in.
void AnimationClip::SampleChannel(std::size_t channel, float seconds, glm::vec3& position,
                                  glm::quat& rotation, glm::vec3& scale) const {
    const Channel& c = _channels[channel];
    const auto lerp = [](const glm::vec3& a, const glm::vec3& b, float t) { return glm::mix(a, b, t); };
    if (!c.rotations.empty())
        rotation = Sample(c.rotations, seconds, [](const glm::quat& a, const glm::quat& b, float t) {
            return glm::slerp(a, b, t);
        });
    if (!c.positions.empty()) position = Sample(c.positions, seconds, lerp);
    if (!c.scales.empty()) scale = Sample(c.scales, seconds, lerp);
}

// Stops at the first problem and describes it in error. The tracks are not const because a generic
// clip's "." is rewritten here.
bool AnimationClip::ValidateTracks(std::vector<Track>& tracks, const char* field, std::string& error) const {
    for (size_t i = 0; i < tracks.size(); ++i) {
        Track& track = tracks[i];
        if (_generic) {
            // Done before the duplicate check, so that "." and the empty name count as the same
            // object.
            if (track.bone == ".") track.bone = kSelf;
        } else if (!FindHumanBone(track.bone)) {
            error = std::string(field) + "[" + std::to_string(i) + "].bone: expected a bone name (" +
                    std::string(HumanBoneNames()) + "), got '" + track.bone +
                    "'; a clip that moves objects by their names says \"_generic\": true";
            return false;
        }
        const std::string where = std::string(field) + (_generic ? " of the object '" : " of bone '") +
                                  (track.bone.empty() ? "." : track.bone) + "': ";
        // Two tracks for one bone would be appended to a single key list by Validate, which could
        // break its time order.
        for (size_t j = 0; j < i; ++j)
            if (tracks[j].bone == track.bone) {
                error = where + (_generic ? "the object has two tracks" : "the bone has two tracks");
                return false;
            }
        if (track.keys.empty()) {
            error = where + "a track needs at least one key";
            return false;
        }
        for (size_t k = 0; k < track.keys.size(); ++k) {
            const float time = track.keys[k].x;
            // The negated form also refuses NaN, which fails both comparisons. In a 2 second clip
            // a key at 2 passes and one at 2.1 does not.
            if (!(time >= 0.0f && time <= _length)) {
                error = where + "key " + std::to_string(k) + " lies outside the clip's 0 to " +
                        Number(_length) + " seconds";
                return false;
            }
            // Equal times are refused too, since Sample divides by the gap between neighbouring
            // keys.
            if (k > 0 && !(time > track.keys[k - 1].x)) {
                error = where + "key " + std::to_string(k) + " is not later than the key before it";
                return false;
            }
        }
    }
    return true;
}

// Finds or appends, which keeps channels in order of first mention. The reference holds only until
// the next channel is appended, as the vector may then move its elements.
AnimationClip::Channel& AnimationClip::ChannelNamed(const std::string& name) {
    for (Channel& c : _channels)
        if (c.name == name) return c;
    return _channels.emplace_back(Channel{name, {}, {}, {}});
}

// All checks come before the rebuild, so a failure leaves the built key lists as they were.
bool AnimationClip::Validate(std::string& error) {
    // Comes first because the key checks measure against _length, and the samplers' callers scale
    // by it.
    if (!(_length > 0.0f && std::isfinite(_length))) {
        error = "_length: a clip lasts more than 0 seconds";
        return false;
    }
    for (const Event& event : _events) {
        if (event.name.empty()) {
            error = "_events: every event needs the name of its handler";
            return false;
        }
        // Event times are fractions of the clip while key times are seconds: 0.5 in a 2 second
        // clip means 1 second in.
        if (!(event.time >= 0.0f && event.time <= 1.0f)) {
            error = "_events: event '" + event.name + "' lies outside the normalized times 0 to 1";
            return false;
        }
    }
    // A skeleton's bones are its body's shape; only objects are grown and shrunk.
    if (!_generic && !_scales.empty()) {
        error = "_scales: a humanoid clip does not scale its bones; a clip that moves objects by their "
                "names says \"_generic\": true";
        return false;
    }
    if (!ValidateTracks(_rotations, "_rotations", error) ||
        !ValidateTracks(_positions, "_positions", error) || !ValidateTracks(_scales, "_scales", error))
        return false;
    // The stable sort keeps file order among events that share a time. Tracks are not sorted;
    // theirs must already be in order.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    // Emptied first, so that validating again replaces the keys rather than appending them a
    // second time.
    for (auto& keys : _rotationKeys) keys.clear();
    for (auto& keys : _positionKeys) keys.clear();
    _channels.clear();
    const auto positionKeys = [](const Track& track, std::vector<PositionKey>& keys) {
        for (const glm::vec4& k : track.keys) keys.push_back({k.x, glm::vec3(k.y, k.z, k.w)});
    };
    for (const Track& track : _rotations) {
        // ValidateTracks has already refused names that FindHumanBone does not know, so its result
        // can be dereferenced here.
        auto& keys = _generic ? ChannelNamed(track.bone).rotations
                              : _rotationKeys[static_cast<size_t>(*FindHumanBone(track.bone))];
        // Euler angles are converted once here, so sampling works on quaternions alone.
        for (const glm::vec4& k : track.keys)
            keys.push_back({k.x, Transform::FromEuler(glm::vec3(k.y, k.z, k.w))});
    }
    for (const Track& track : _positions)
        positionKeys(track, _generic ? ChannelNamed(track.bone).positions
                                     : _positionKeys[static_cast<size_t>(*FindHumanBone(track.bone))]);
    // Needs no humanoid branch, as a humanoid clip with scales was refused above.
    for (const Track& track : _scales) positionKeys(track, ChannelNamed(track.bone).scales);
    return true;
}

}  // namespace engine

INK_REGISTER(engine::AnimationClip)

void engine::AnimationClip::Event::ReflectRecord(RecordFields<Event>& f) {
    f.Add<&Event::time>("time")
        .Add<&Event::name>("name")
        .Add<&Event::floatParameter>("float")
        .Add<&Event::intParameter>("int")
        .Add<&Event::stringParameter>("string");
}

void engine::AnimationClip::Track::ReflectRecord(RecordFields<Track>& f) {
    f.Add<&Track::bone>("bone").Add<&Track::keys>("keys");
}

void engine::AnimationClip::Reflect(FieldList<AnimationClip>& f) {
    // The built key lists are left out because Validate derives them from these fields.
    f.Add("_length", &AnimationClip::_length)
        .Add("_generic", &AnimationClip::_generic)
        .Add("_events", &AnimationClip::_events)
        .Add("_rotations", &AnimationClip::_rotations)
        .Add("_positions", &AnimationClip::_positions)
        .Add("_scales", &AnimationClip::_scales);
}
