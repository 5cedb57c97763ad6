/*
 * Evaluates the curve by repeated linear interpolation over a triangle of point layers. UpdatePath
 * sizes the triangle, GetPosition refills the layers under the control points, and GetRotation
 * reads the last two layers as that call left them.
 */
#include "game/path/PathInterpolationBezier.h"

#include "platform/core/Transform.h"

void PathInterpolationBezier::UpdatePath(const std::vector<glm::vec3>& points) {
    _points = GetPath(points);
}

std::vector<std::vector<glm::vec3>> PathInterpolationBezier::GetPath(const std::vector<glm::vec3>& points) {
    std::vector<std::vector<glm::vec3>> layers;
    layers.reserve(points.empty() ? 1 : points.size());
    layers.push_back(points);
    // Progress 0 is a placeholder here, as the call serves to give each layer its size: 4 points
    // yield layers of 4, 3, 2 and 1.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) layers.push_back(GetCenterPoints(layers[i], 0.0f));
    return layers;
}

std::vector<glm::vec3> PathInterpolationBezier::GetCenterPoints(const std::vector<glm::vec3>& points,
                                                                float t) {
    std::vector<glm::vec3> centers;
    if (points.size() < 2) return centers;
    centers.reserve(points.size() - 1);
    for (std::size_t j = 0; j + 1 < points.size(); ++j)
        centers.push_back(points[j] + (points[j + 1] - points[j]) * t);
    return centers;
}

std::vector<glm::vec3>& PathInterpolationBezier::GetCenterPoints(const std::vector<glm::vec3>& layerOne,
                                                                 std::vector<glm::vec3>& layerTwo, float t) {
    // Writes by index without growing the list, so layerTwo must already hold at least one point
    // fewer than layerOne.
    for (std::size_t j = 0; j + 1 < layerOne.size(); ++j)
        layerTwo[j] = layerOne[j] + (layerOne[j + 1] - layerOne[j]) * t;
    return layerTwo;
}

glm::vec3 PathInterpolationBezier::GetPosition(float time) {
    // Runs from the control points down, since each layer is built from the one before: x values
    // 0, 10, 30 at 0.5 give 5, 20 and then 12.5.
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) GetCenterPoints(_points[i], _points[i + 1], time);
    return _points.back().empty() ? glm::vec3(0.0f) : _points.back().front();
}

glm::quat PathInterpolationBezier::GetRotation(float) const {
    if (_points.size() < 2) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return engine::Transform::LookRotation(_points.back().front() - _points[_points.size() - 2].front());
}
