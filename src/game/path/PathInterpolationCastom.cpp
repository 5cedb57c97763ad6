#include "game/path/PathInterpolationCastom.h"

#include "game/foundation/ListExtension.h"
#include "game/foundation/VectorExtension.h"
#include "platform/core/Transform.h"

namespace {

glm::quat LookAlongHorizontal(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 direction = to - from;
    return engine::Transform::LookRotation({direction.x, 0.0f, direction.z});
}

}  // namespace

void PathInterpolationCastom::UpdatePath(const std::vector<glm::vec3>& points) {
    _points.assign(points.begin(), points.end());
    // GetRatios worked out in the lists this path already has: an enemy turning round at the end
    // of its patrol allocates nothing.
    _ratios.clear();
    for (std::size_t k = 0; k + 1 < _points.size(); ++k)
        _ratios.push_back(VectorExtension::Distance(_points[k], _points[k + 1]));
    const float total = ListExtension::Distance(_points);
    for (float& ratio : _ratios) ratio = total > 0.0f ? ratio / total : 0.0f;
}

std::vector<float> PathInterpolationCastom::GetDistances(const std::vector<glm::vec3>& path) {
    std::vector<float> distances;
    if (path.size() < 2) return distances;
    distances.reserve(path.size() - 1);
    for (std::size_t k = 0; k + 1 < path.size(); ++k)
        distances.push_back(VectorExtension::Distance(path[k], path[k + 1]));
    return distances;
}

std::vector<float> PathInterpolationCastom::GetRatios(const std::vector<glm::vec3>& path) {
    std::vector<float> ratios = GetDistances(path);
    const float total = ListExtension::Distance(path);
    // A path of no length would give 0 ÷ 0 everywhere; zero ratios instead make every query answer
    // the path's one location.
    for (float& ratio : ratios) ratio = total > 0.0f ? ratio / total : 0.0f;
    return ratios;
}

glm::vec3 PathInterpolationCastom::GetPosition(float time) {
    if (_points.empty()) return glm::vec3(0.0f);
    float s = 0.0f;
    for (std::size_t k = 0; k < _ratios.size(); ++k) {
        s += _ratios[k];
        // A segment of no length can only be reached by a negative time at the very start; skipping
        // it avoids dividing by zero and extrapolates from the next real segment, which starts at the
        // same place.
        if (_ratios[k] <= 0.0f) continue;
        if (time < s) {
            const float u = (time - (s - _ratios[k])) / _ratios[k];
            return _points[k] + (_points[k + 1] - _points[k]) * u;
        }
    }
    return _points.back();
}

glm::quat PathInterpolationCastom::GetRotation(float time) const {
    if (_points.size() < 2) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    float s = 0.0f;
    for (std::size_t k = 0; k + 1 < _ratios.size(); ++k) {
        s += _ratios[k];
        if (time < s) return LookAlongHorizontal(_points[k], _points[k + 1]);
    }
    return LookAlongHorizontal(_points[_points.size() - 2], _points.back());
}
