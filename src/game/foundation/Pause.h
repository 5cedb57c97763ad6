#pragma once

#include "game/foundation/StructureOfPhysicalFlow.h"

/// Freezes the Primary and Secondary flows and gives them back on resume. The Main flow keeps
/// running, so interface fades, the camera and music go on while paused.
class Pause {
public:
    Pause() = delete;

    static void Enable();
    static void Disable();

    /// The flows as they were when the game was paused.
    static inline Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow _primaryFlow{};
    static inline Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow _secondaryFlow{};
};
