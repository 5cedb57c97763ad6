#include "platform/render/RenderSystem.h"

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace engine {

RenderSystem& RenderSystem::Current() {
    return World::Current().GetSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    return World::HasCurrent() ? World::Current().FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::LateFrame(float dt) {
    const double now = World::Current().GetClock().time;
    for (Renderer* renderer : _renderers) renderer->Advance(dt, now);
}

}  // namespace engine
