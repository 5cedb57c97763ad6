#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/path/Interpolation.h"

/// Cleans a drawn path for the interpolation that will follow it. Runs once per release of the finger,
/// never per frame.
class FilterPath {
public:
    FilterPath() = delete;

    /// Castom removes repeated neighbouring points from `path` itself and returns the result (the
    /// caller's list, such as the points container's live list, loses its repeats). Bezier thins `path`
    /// itself, then returns a cropped and subdivided new list.
    static std::vector<glm::vec3> Filter(std::vector<glm::vec3>& path, Interpolation::TypeInterpolation type);

private:
    friend class FilterPathTest;

    /// Removes every point equal to the kept point before it; the first point always stays.
    static std::vector<glm::vec3>& DeleteSimilarPoints(std::vector<glm::vec3>& path);
    /// Removes points closer than _minVertexDistance to the kept point before them, except the first
    /// point and the last six.
    static std::vector<glm::vec3>& RemoveUnnecessary(std::vector<glm::vec3>& path);
    /// The first point, every _degreeCropping-th point from index 1 on, and the last point.
    static std::vector<glm::vec3> CropePath(const std::vector<glm::vec3>& path);
    /// _degreeSmoothing passes, each inserting the midpoint of every segment longer than
    /// _minVertexDistance.
    static std::vector<glm::vec3> SmoothingPath(const std::vector<glm::vec3>& path);

    static constexpr float _minVertexDistance = 1.0f;
    static constexpr int _degreeSmoothing = 5;
    static constexpr int _degreeCropping = 3;
    /// (0.00001)² in single precision: points closer than 0.00001 are the same point.
    static constexpr float _squaredSimilarDistance = 9.99999944e-11f;
};
