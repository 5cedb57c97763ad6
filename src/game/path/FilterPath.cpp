#include "game/path/FilterPath.h"

#include <cstddef>
#include <utility>

#include "game/foundation/VectorExtension.h"

namespace {

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

std::vector<glm::vec3> FilterPath::Filter(std::vector<glm::vec3>& path,
                                          Interpolation::TypeInterpolation type) {
    if (type == Interpolation::TypeInterpolation::Castom) return DeleteSimilarPoints(path);
    return SmoothingPath(CropePath(RemoveUnnecessary(path)));
}

// Both in-place steps compact the list in one pass instead of erasing point by point, which would
// shift the tail once per removal; each candidate is compared with the last point kept, exactly as
// removing it and testing the same kept point against its new neighbour would.
std::vector<glm::vec3>& FilterPath::DeleteSimilarPoints(std::vector<glm::vec3>& path) {
    if (path.size() < 2) return path;
    std::size_t kept = 1;
    for (std::size_t i = 1; i < path.size(); ++i)
        if (SquaredDistance(path[kept - 1], path[i]) >= _squaredSimilarDistance) path[kept++] = path[i];
    path.resize(kept);
    return path;
}

std::vector<glm::vec3>& FilterPath::RemoveUnnecessary(std::vector<glm::vec3>& path) {
    const std::size_t count = path.size();
    if (count < 2) return path;
    std::size_t kept = 1;
    for (std::size_t i = 1; i < count; ++i) {
        // Removing while the index stays below the shrinking count minus six is the same as protecting
        // the last six points of the original list.
        const bool removable = i + 6 < count;
        if (removable && VectorExtension::Distance(path[kept - 1], path[i]) < _minVertexDistance) continue;
        path[kept++] = path[i];
    }
    path.resize(kept);
    return path;
}

std::vector<glm::vec3> FilterPath::CropePath(const std::vector<glm::vec3>& path) {
    if (_degreeCropping <= 1 || path.size() <= 1) return path;
    std::vector<glm::vec3> cropped;
    cropped.reserve(path.size() / _degreeCropping + 2);
    cropped.push_back(path.front());
    for (std::size_t k = 1; k + 1 < path.size(); k += _degreeCropping) cropped.push_back(path[k]);
    cropped.push_back(path.back());
    return cropped;
}

std::vector<glm::vec3> FilterPath::SmoothingPath(const std::vector<glm::vec3>& path) {
    std::vector<glm::vec3> current = path;
    std::vector<glm::vec3> next;
    for (int pass = 0; pass < _degreeSmoothing && !current.empty(); ++pass) {
        next.clear();
        next.reserve(current.size() * 2);
        for (std::size_t b = 0; b + 1 < current.size(); ++b) {
            next.push_back(current[b]);
            if (VectorExtension::Distance(current[b], current[b + 1]) > _minVertexDistance)
                next.push_back((current[b] + current[b + 1]) * 0.5f);
        }
        next.push_back(current.back());
        std::swap(current, next);
    }
    return current;
}
