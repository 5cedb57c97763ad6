#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

/// Operations on the lists of points and values that paths, patrols and preview copies pass around.
class ListExtension {
public:
    ListExtension() = delete;

    /// Replaces `list` by a new list of one default value (a zero vector for points) for each whole
    /// number i with 0 <= i < `lenght`: 2.5 gives 3 elements, 0 or less none.
    template <class T>
    static void Filling(std::vector<T>& list, float lenght) {
        const std::size_t count = lenght > 0.0f ? static_cast<std::size_t>(std::ceil(lenght)) : 0;
        list = std::vector<T>(count, T{});
    }

    /// A new list of the world positions of `list`'s placement markers (IPoint), in order; markers
    /// that are gone are left out.
    template <class Point>
    static std::vector<glm::vec3> ConvertToVector(const std::vector<engine::Ref<Point>>& list) {
        std::vector<glm::vec3> positions;
        positions.reserve(list.size());
        for (const engine::Ref<Point>& point : list)
            if (const Point* p = point.Get()) positions.push_back(p->WorldPosition());
        return positions;
    }

    /// Length of the polyline through `points`: 0 for fewer than two points.
    static float Distance(const std::vector<glm::vec3>& points);

    /// `list` in reverse order, as a new list; the caller's list is never reordered, because patrols
    /// keep the path they were given while walking its reverse.
    template <class T>
    static std::vector<T> Flip(const std::vector<T>& list) {
        if (list.size() < 2) return list;
        return std::vector<T>(list.rbegin(), list.rend());
    }
};
