#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Renderer.h"

namespace engine {

/// A ribbon through the positions its object passes, plus positions added by hand.
///
/// After all per-frame work of each frame, points older than the point lifetime (`Time`, seconds of
/// game time) are dropped, and while emitting the object's position is recorded once it is at
/// least the minimum vertex distance from the newest point. The width runs from the start width
/// at the newest point to the end width at the oldest. In data:
///     {"type": "TrailRenderer", "fields": {"_time": 1, "_startWidth": 0.3, "_endWidth": 0.3,
///      "_minVertexDistance": 0.1, "_emitting": true, "_material": {"asset": "Material/Line"}}}
class TrailRenderer : public Renderer {
    INK_OBJECT(TrailRenderer, Renderer)

public:
    /// A recorded position and the game time it was recorded at.
    struct Point {
        glm::vec3 position{0.0f};
        double time = 0.0;
    };

    static void Reflect(FieldList<TrailRenderer>& f);

    /// Point lifetime in seconds; the largest float keeps points for ever.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    /// The width at `t` along the trail, 0 at the newest point and 1 at the oldest.
    float WidthAt(float t) const;
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    /// Whether the object's movement is recorded; hand-added positions are taken either way.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    /// Appends a world position as the newest point, recorded now.
    void AddPosition(const glm::vec3& position);
    /// Removes every point.
    void Clear() { _points.clear(); }
    size_t PositionCount() const { return _points.size(); }
    /// Index 0 is the oldest point.
    const glm::vec3& GetPosition(size_t index) const { return _points[index].position; }
    const std::vector<Point>& Points() const { return _points; }

    /// The box around the points, widened by half the larger width; the object's position when empty.
    engine::Bounds Bounds() const override;

protected:
    void Advance(float dt, double now) override;

private:
    float _time = 5.0f;
    float _startWidth = 1.0f;
    float _endWidth = 0.0f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::vector<Point> _points;
};

}  // namespace engine
