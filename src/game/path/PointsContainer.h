#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

/// The path the player draws for one hero: its points in drawing order and the running length of the
/// line through them. Ink, the drawn line, the preview enemies, the flow control and the screen flow
/// follow it through its two events.
class PointsContainer : public engine::Component {
    INK_OBJECT(PointsContainer, engine::Component)

public:
    /// The point just added; listeners already see it last in Points() and counted in the length.
    engine::Event<void(const glm::vec3&)> AddingPoint;
    /// The container was emptied (also when it was empty already).
    engine::Event<void()> ClearContainer;

    /// Appends `point`, lengthens the line by its distance from the previous point, then announces it.
    void AddPoint(const glm::vec3& point);
    /// Empties the list and the length, then announces it.
    void Clear();

    /// The live list, not a copy: readers see later additions, and the path-follow state filters it
    /// in place.
    std::vector<glm::vec3>& Points() { return _points; }
    const std::vector<glm::vec3>& Points() const { return _points; }
    /// Length of the polyline through the points, summed as they arrived; 0 when empty.
    float DistanceBetweenPoints() const { return _distanceBetweenPoints; }

private:
    std::vector<glm::vec3> _points;
    float _distanceBetweenPoints = 0.0f;
};
