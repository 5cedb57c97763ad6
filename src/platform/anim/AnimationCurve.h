#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// One point of a curve; the tangents are slopes (value per unit of time) on each side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A value over time through keyframes, cubic Hermite between them and flat beyond the ends.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time; their tangents are kept as given.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Inserts a key in time order with smooth automatic tangents (and refreshes its neighbours'),
    /// returning its index; -1 when a key already sits at that time.
    int AddKey(float time, float value);

    /// The curve at `time`: the first key's value before it, the last key's after it, 0 if empty.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::size_t Length() const { return _keys.size(); }

private:
    void SmoothTangent(std::size_t index);

    std::vector<Keyframe> _keys;
};

class LoadContext;
class CopyContext;
template <class V, class Enable>
struct FieldTraits;

/// Curves in files are arrays of keys: [time, value] (smooth tangents computed) or
/// [time, value, in, out].
template <>
struct FieldTraits<AnimationCurve, void> {
    static bool Load(AnimationCurve& v, const nlohmann::json& j, LoadContext&, std::string& error);
    static void Copy(AnimationCurve& d, const AnimationCurve& s, const CopyContext&) { d = s; }
};

}  // namespace engine
