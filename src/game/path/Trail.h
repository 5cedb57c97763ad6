#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/TrailRenderer.h"

/// One drawn line on the ground: the trail renderer on its object records where the object is moved.
class Trail : public engine::Component {
    INK_OBJECT(Trail, engine::Component)

public:
    engine::TrailRenderer* TrailLine() const { return _trailLine.Get(); }

    /// Narrows the line to nothing over one second of game time, keeping all its points, then
    /// destroys its object. A paused game holds the line as it is.
    void Destroy();

protected:
    void OnCreated() override;

private:
    engine::Routine Closing();

    engine::Ref<engine::TrailRenderer> _trailLine;
};
