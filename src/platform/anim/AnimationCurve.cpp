/*
 * Keeps keyframes in time order and evaluates a cubic Hermite curve through them. Keys come in
 * bulk with given tangents through the constructor, or singly through AddKey, which derives
 * tangents from the neighbours; loading from JSON uses both ways. Evaluate and AddKey search by
 * bisection, so they depend on the sorted order.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/FieldTraits.h"

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The two times must differ, or this divides by zero.
float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

int AnimationCurve::AddKey(float time, float value) {
    const Keyframe key{time, value, 0.0f, 0.0f};
    // lower_bound finds the first key not earlier than the new one, so a key at the same time can
    // only show up here. The index is taken before the insert, which invalidates the iterator.
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    if (at != _keys.end() && at->time == time) return -1;
    const auto index = static_cast<std::size_t>(std::distance(_keys.begin(), at));
    _keys.insert(at, key);
    // A key's automatic tangent depends on its neighbours, so theirs change with the new key too.
    for (std::size_t i = index == 0 ? 0 : index - 1; i <= index + 1 && i < _keys.size(); ++i)
        SmoothTangent(i);
    return static_cast<int>(index);
}

// An end key stands in for its own missing neighbour. For keys (0,0), (1,2) and (3,3) the middle
// slope is 3/3 = 1 and the first is 2/1 = 2.
void AnimationCurve::SmoothTangent(std::size_t index) {
    Keyframe& key = _keys[index];
    float slope = 0.0f;
    if (_keys.size() > 1) {
        const Keyframe& before = _keys[index == 0 ? 0 : index - 1];
        const Keyframe& after = _keys[index + 1 == _keys.size() ? index : index + 1];
        slope = Slope(before, after);
    }
    key.inTangent = slope;
    key.outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // For a time strictly between the end keys, this finds a later key that has another before it.
    const auto right =
        std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time, 0.0f, 0.0f, 0.0f}, EarlierThan);
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *std::prev(right);
    const float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;

    // Hermite basis regrouped as a polynomial in s: with tangents equal to the chord's slope the
    // s^2 and s^3 terms vanish exactly, so a straight curve evaluates as a straight line.
    const float s = (time - k0.time) / span;
    const float rise = k1.value - k0.value;
    // Tangents are per unit of time but s runs from 0 to 1, hence the factor span. Keys (0,0) and
    // (2,4) with slopes of 2 give rise, m0 and m1 of 4, so c2 = 12 - 8 - 4 = 0 and c3 = -8 + 8 =
    // 0.
    const float m0 = k0.outTangent * span;
    const float m1 = k1.inTangent * span;
    const float c2 = 3.0f * rise - 2.0f * m0 - m1;
    const float c3 = -2.0f * rise + m0 + m1;
    return k0.value + s * (m0 + s * (c2 + s * c3));
}

bool FieldTraits<AnimationCurve, void>::Load(AnimationCurve& v, const nlohmann::json& j, LoadContext&,
                                             std::string& error) {
    if (!j.is_array()) {
        error = "expected an array of keys [time, value] or [time, value, in, out], got " +
                reflection::Describe(j);
        return false;
    }
    std::vector<Keyframe> explicitKeys;
    std::vector<std::pair<float, float>> smoothKeys;
    for (const auto& k : j) {
        float f[4] = {};
        const size_t n = k.is_array() ? k.size() : 0;
        // The count is tested before LoadNumbers runs, so no more than the four slots of f are
        // asked for.
        if ((n != 2 && n != 4) || !LoadNumbers(k, f, n, error)) {
            error = "a curve key is [time, value] or [time, value, in, out], got " + reflection::Describe(k);
            return false;
        }
        if (n == 4)
            explicitKeys.push_back(Keyframe{f[0], f[1], f[2], f[3]});
        else
            smoothKeys.emplace_back(f[0], f[1]);
    }
    // The curve is replaced only after every key has parsed, so a failed load leaves it unchanged.
    // Explicit keys go in first; a smooth key at a time already taken is not inserted.
    v = AnimationCurve(std::move(explicitKeys));
    for (auto [t, value] : smoothKeys) v.AddKey(t, value);
    return true;
}

}  // namespace engine
