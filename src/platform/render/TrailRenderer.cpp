/*
 * Keeps a trail as a list of timed positions, oldest first. Advance trims the old end and may then
 * record at the new end, while AddPosition appends to the same list by hand; Bounds and WidthAt
 * derive the shape from the points and widths.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

INK_REGISTER(engine::TrailRenderer)

void engine::TrailRenderer::Reflect(FieldList<TrailRenderer>& f) {
    f.Add("_time", &TrailRenderer::_time)
        .Add("_startWidth", &TrailRenderer::_startWidth)
        .Add("_endWidth", &TrailRenderer::_endWidth)
        .Add("_minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Add("_emitting", &TrailRenderer::_emitting);
}

namespace engine {

float TrailRenderer::WidthAt(float t) const {
    // With widths 1 and 0, t = 0.25 gives 0.75; t outside [0, 1] gets the nearer end's width.
    const float k = std::clamp(t, 0.0f, 1.0f);
    return _startWidth + (_endWidth - _startWidth) * k;
}

void TrailRenderer::AddPosition(const glm::vec3& position) {
    _points.push_back(Point{position, World::Current().GetClock().time});
}

void TrailRenderer::Advance(float /*dt*/, double now) {
    // Points are in recording order, so the expired ones are a prefix.
    const double lifetime = _time;
    // With a lifetime of 5 at time 12, a point from 6.5 goes and one from 7 stays. If none is
    // alive the whole list is erased.
    const auto alive = std::find_if(_points.begin(), _points.end(),
                                    [&](const Point& p) { return now - p.time <= lifetime; });
    _points.erase(_points.begin(), alive);
    // Checked after the expiry, so a trail that stopped emitting still runs out.
    if (!_emitting) return;
    const glm::vec3 position = GetTransform().Position();
    // The empty test must come first, as back() needs a point.
    if (_points.empty() || glm::distance(_points.back().position, position) >= _minVertexDistance)
        _points.push_back(Point{position, now});
}

engine::Bounds TrailRenderer::Bounds() const {
    if (_points.empty()) {
        const glm::vec3 at = GetTransform().Position();
        return engine::Bounds{at, at};
    }
    engine::Bounds box{_points.front().position, _points.front().position};
    for (const Point& p : _points) box.Encapsulate(p.position);
    box.Expand(std::max(std::abs(_startWidth), std::abs(_endWidth)));
    return box;
}

}  // namespace engine
