/*
 * Static access to the current world's clock: the calls look the world up afresh, so one must be
 * current, and they read or write its Clock directly.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace engine {

namespace {
Clock& C() { return World::Current().GetClock(); }
}  // namespace

float Time::DeltaTime() {
    const Clock& c = C();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = seconds; }
float Time::TimeScale() { return C().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::TimeSinceStart() {
    const Clock& c = C();
    return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::UnscaledTime() { return C().unscaledTime; }
uint64_t Time::FrameCount() { return C().frameCount; }
bool Time::InFixedStep() { return C().inFixedStep; }

}  // namespace engine
