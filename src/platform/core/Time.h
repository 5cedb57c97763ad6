#pragma once

#include <cstdint>

namespace engine {

/// The engine's clock: state advanced by World::Frame.
struct Clock {
    float deltaTime = 0.0f;          ///< Scaled frame time of the current frame.
    float unscaledDeltaTime = 0.0f;  ///< Real frame time of the current frame, after the cap.
    float fixedDeltaTime = 0.02f;    ///< Current physics step length (game time).
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;           ///< Game time since start (sum of scaled deltas).
    double fixedTime = 0.0;      ///< Game time of the last physics step.
    double unscaledTime = 0.0;   ///< Real time since start.
    double accumulator = 0.0;    ///< Game time not yet consumed by physics steps.
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Static view of the current world's clock, the way game code reads time.
class Time {
public:
    /// Scaled frame time; inside physics-step code it is the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Game time since the world started (inside physics-step code: the physics clock).
    static double TimeSinceStart();
    static double UnscaledTime();
    static uint64_t FrameCount();
    static bool InFixedStep();
};

}  // namespace engine
