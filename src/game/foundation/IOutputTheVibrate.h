#pragma once

#include "platform/core/Event.h"

/// A component that asks for a vibration. It raises OutputtingVibrate; a Vibration component on the
/// same scene object answers, so the source never knows how long or how strong it is.
///
/// The event lives here rather than in each implementer so that the answering component can
/// subscribe through the interface alone. Implement it once per class.
class IOutputTheVibrate {
public:
    using Event = engine::Event<void()>;

    Event OutputtingVibrate;

    virtual ~IOutputTheVibrate() = default;
};
