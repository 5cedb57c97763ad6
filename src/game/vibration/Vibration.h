#pragma once

#include <cstdint>

#include "game/foundation/IOutputTheVibrate.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Answers the vibration requests of the IOutputTheVibrate component on its own scene object with
/// one vibration of a fixed length and a random strength, sent through MobileVibration.
class Vibration : public engine::Component {
    INK_OBJECT(Vibration, engine::Component)

public:
    /// The strengths drawn from: X up to Y, Y excluded (X alone when they are equal).
    struct Range {
        int X = 0;
        int Y = 0;

        static void ReflectRecord(engine::RecordFields<Range>& f);
    };

    static void Reflect(engine::FieldList<Vibration>& f);

    /// The source this component answers, none when its object has no IOutputTheVibrate.
    IOutputTheVibrate* Outpitting() const { return _outpitting.Get(); }
    /// One vibration of `_milliseconds` at a random strength of the range.
    void PlayRandomVibrate();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::int64_t _milliseconds = 40;
    Range _rangeVibrationAmplitude{60, 160};
    engine::Ref<IOutputTheVibrate> _outpitting;
};
