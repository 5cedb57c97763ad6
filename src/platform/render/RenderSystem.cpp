/*
 * Finds the world's render system, advances its active renderers once a frame and closes the gaps
 * that deactivated ones leave in the list.
 */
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
    // A renderer switched off by another's advance leaves an empty place behind it.
    for (Renderer* renderer : Renderers())
        if (renderer) renderer->Advance(dt, now);
}

void RenderSystem::CompactRenderers() const {
    size_t out = 0;
    for (Renderer* renderer : _renderers) {
        if (!renderer) continue;
        // OnDeactivated finds a renderer's place by this index, so it must follow each move: [A,
        // null, C] becomes [A, C] and C's index goes from 2 to 1.
        renderer->_systemIndex = static_cast<int32_t>(out);
        _renderers[out++] = renderer;
    }
    _renderers.resize(out);
    _renderersGone = 0;
}

}  // namespace engine
