#pragma once

#include "game/flows/shadow/Shadow.h"

namespace Environment::Level::Obstacle {

class Box;

/// A moving obstacle of a level (a box, a ball, an arrow in flight): it belongs to a flow, so it
/// freezes with the real world while the player draws and gets a copy in the preview world that the
/// registry files among the obstacles.
class DynamicObstacle : public Shadow<Box> {
    INK_OBJECT(DynamicObstacle, Shadow<Box>)
};

}  // namespace Environment::Level::Obstacle
