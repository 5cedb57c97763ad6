#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/npc/patrol/PathPoint.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The polyline an enemy patrols, as points of the level scene in walking order.
class PathContainer : public engine::Component {
    INK_OBJECT(PathContainer, engine::Component)

public:
    static void Reflect(engine::FieldList<PathContainer>& f);

    /// A new list of the points' world positions, in order; built on every read, so read it once.
    std::vector<glm::vec3> Path() const;

private:
    std::vector<engine::Ref<PathPoint>> _path;
};
