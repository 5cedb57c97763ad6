#pragma once

#include "platform/anim/AnimationCurve.h"

class AnimationCurveExtension {
public:
    AnimationCurveExtension() = delete;

    /// A new curve rising from 0 at time 0 to 1 at time 1, with the curve's own smooth tangents
    /// (a straight line between the keys, flat outside them).
    static engine::AnimationCurve GetLinerCurve();
};
