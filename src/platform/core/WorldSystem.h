#pragma once

namespace engine {

/// An engine service plugged into the frame (input, physics, animation, drawing, sound).
/// The world calls these at their fixed moments; see World::Frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// Systems run in ascending order at each step (input is read before it is delivered, animators
    /// pose the bones before trails and drawing read them); equal orders keep creation order.
    virtual int Order() const { return 0; }
    /// Step 1: platform events become pointer notifications.
    virtual void Input() {}
    /// Step 2, inside each physics step after the components' physics-step code: simulate by `dt`
    /// and deliver the contact notifications gathered during the step.
    virtual void PhysicsStep(float /*dt*/) {}
    /// Step 6: animators advance, then drawing.
    virtual void LateFrame(float /*dt*/) {}
    /// Step 7, right after destruction took effect and before any system's EndFrame: scene loads
    /// complete here.
    virtual void AfterDestruction() {}
    /// Step 7, after destruction took effect.
    virtual void EndFrame() {}
    /// The world is closing: every object is gone, systems are about to be destroyed. Drop what
    /// was built for the world but never went live.
    virtual void WorldEnding() {}
};

}  // namespace engine
