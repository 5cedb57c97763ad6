/*
 * Grows the drawn line's length by one segment per added point instead of measuring it all again,
 * and raises each event only after list and length are updated.
 */
#include "game/path/PointsContainer.h"

#include "game/foundation/VectorExtension.h"

void PointsContainer::AddPoint(const glm::vec3& point) {
    _points.push_back(point);
    if (_points.size() >= 2)
        _distanceBetweenPoints += VectorExtension::Distance(_points[_points.size() - 2], _points.back());
    AddingPoint.Raise(point);
}

void PointsContainer::Clear() {
    _points.clear();
    _distanceBetweenPoints = 0.0f;
    ClearContainer.Raise();
}

INK_REGISTER(PointsContainer)
