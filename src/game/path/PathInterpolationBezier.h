#pragma once

#include <vector>

#include "game/path/Interpolation.h"

/// The single Bézier curve whose control points are all the path's points, evaluated by de Casteljau's
/// construction in layers kept between calls, so a query allocates nothing. Costs O(n²) per query for
/// n points: meant for the short paths of FilterPath's Bezier pipeline.
class PathInterpolationBezier : public Interpolation {
public:
    /// The control points as given to UpdatePath (the interpolator keeps its own copy).
    const std::vector<glm::vec3>& Path() const override { return _points.front(); }
    void UpdatePath(const std::vector<glm::vec3>& points) override;
    /// The curve's point at `time`, not clamped; rewrites the layers in place. An empty path gives the
    /// origin.
    glm::vec3 GetPosition(float time) override;
    /// Ignores `time`: the 3D tangent direction at the progress of the most recent GetPosition, so
    /// callers evaluate the position first. Identity at progress 0 and for fewer than two points.
    glm::quat GetRotation(float time) const override;

private:
    static std::vector<std::vector<glm::vec3>> GetPath(const std::vector<glm::vec3>& points);
    static std::vector<glm::vec3> GetCenterPoints(const std::vector<glm::vec3>& points, float t);
    static std::vector<glm::vec3>& GetCenterPoints(const std::vector<glm::vec3>& layerOne,
                                                   std::vector<glm::vec3>& layerTwo, float t);

    /// Layer 0 holds the control points, each next layer one point fewer, the last one point; never
    /// empty, so Path always has a list to return.
    std::vector<std::vector<glm::vec3>> _points{1};
};
