#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

/// A pop-up that looks after itself: shown at full strength for a while, then faded out, then
/// removed with its object. Warning copies carry it, so nobody has to clean up after them.
class FadingMessage : public engine::Component {
    INK_OBJECT(FadingMessage, engine::Component)

public:
    static void Reflect(engine::FieldList<FadingMessage>& f);

protected:
    void OnCreated() override;

private:
    engine::Routine ShowAndFade();

    /// Seconds of game time at full strength.
    float _showTime = 1.0f;
    /// Alpha per second while fading.
    float _fadeSpeed = 2.0f;
};
