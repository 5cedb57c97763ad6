#pragma once

#include <vector>

#include "game/path/Interpolation.h"

/// Piecewise-linear interpolation parameterized by arc length: equal steps of progress cover equal
/// distances, so a follower advancing progress by speed × step ÷ length moves at a steady speed.
class PathInterpolationCastom : public Interpolation {
public:
    /// The interpolator's own copy of the path.
    const std::vector<glm::vec3>& Path() const override { return _points; }
    /// Copies `points`, so later changes to the caller's list do not reach the interpolator.
    void UpdatePath(const std::vector<glm::vec3>& points) override;
    /// Linear within the segment that holds `time`; below 0 it extrapolates back along the first
    /// segment, at 1 and above it is the last point. An empty path gives the origin.
    glm::vec3 GetPosition(float time) override;
    /// Horizontal facing along the segment that holds `time`, constant along it; the last segment's
    /// from there on. Identity for a vertical segment or a path of fewer than two points.
    glm::quat GetRotation(float time) const override;

private:
    static std::vector<float> GetDistances(const std::vector<glm::vec3>& path);
    static std::vector<float> GetRatios(const std::vector<glm::vec3>& path);

    std::vector<glm::vec3> _points;
    /// Length of segment k over the whole length; all 0 for a path of no length.
    std::vector<float> _ratios;
};
