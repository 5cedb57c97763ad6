/*
 * Builds a new curve on each call and returns it by value.
 */
#include "game/foundation/AnimationCurveExtension.h"

engine::AnimationCurve AnimationCurveExtension::GetLinerCurve() {
    engine::AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    return curve;
}
