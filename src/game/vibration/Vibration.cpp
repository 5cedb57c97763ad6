#include "game/vibration/Vibration.h"

#include "game/vibration/MobileVibration.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void Vibration::PlayRandomVibrate() {
    // Drawn even without a vibrator, so the strengths felt are the same on every machine.
    const int amplitude =
        engine::Random::CosmeticRange(_rangeVibrationAmplitude.X, _rangeVibrationAmplitude.Y);
    // A scene played without the start-up scene (a test, a tool) has no vibration output.
    if (MobileVibration* output = MobileVibration::Instance()) output->Vibrate(_milliseconds, amplitude);
}

void Vibration::OnCreated() {
    _outpitting.Reset(GetComponent<IOutputTheVibrate>());
}

void Vibration::OnActivated() {
    if (IOutputTheVibrate* source = _outpitting.Get())
        source->OutputtingVibrate.Subscribe(this, &Vibration::PlayRandomVibrate);
}

void Vibration::OnDeactivated() {
    if (IOutputTheVibrate* source = _outpitting.Get())
        source->OutputtingVibrate.Unsubscribe(this, &Vibration::PlayRandomVibrate);
}

INK_REGISTER(Vibration)

void Vibration::Range::ReflectRecord(engine::RecordFields<Range>& f) {
    f.Add<&Range::X>("X").Add<&Range::Y>("Y");
}

void Vibration::Reflect(engine::FieldList<Vibration>& f) {
    f.Add("_milliseconds", &Vibration::_milliseconds)
        .Add("_rangeVibrationAmplitude", &Vibration::_rangeVibrationAmplitude);
}
