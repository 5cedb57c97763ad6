#include "game/foundation/Timer.h"

#include "platform/core/Time.h"

namespace Additions {

namespace {

// Main is the engine clock itself, whose scale is already in the frame's delta time.
float FlowScale(PhysicalEnvironment::PhysicalFlow flow) {
    switch (flow) {
    case PhysicalEnvironment::PhysicalFlow::Primary:
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return PhysicalEnvironment::GetFlow(flow).TimeScale;
    default:
        return 1.0f;
    }
}

}  // namespace

engine::Routine Timer::Start(float time, std::function<void()> done) {
    co_await engine::Seconds{time};
    if (done) done();
}

engine::Routine Timer::Start(float time, PhysicalEnvironment::PhysicalFlow flow, std::function<void()> done) {
    while (time > 0.0f) {
        time -= engine::Time::DeltaTime() * FlowScale(flow);
        co_await engine::NextFrame{};
    }
    if (done) done();
}

}  // namespace Additions
