/*
 * Evaluates keyframe curves and colour gradients. Both find the first key later than the given
 * time, return the end key's value outside the range, and otherwise blend the two keys around it.
 * A curve segment is a Bezier in time as well as in value, so its time is first solved for the
 * parameter.
 */
#include "engine/core/curve.h"

namespace Engine {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

/// The Bezier parameter at which a weighted segment has covered `share` of its time.
float ParameterAt(float share, float outWeight, float inWeight) {
    // With both weights at one third the time control points are evenly spaced, so the parameter
    // equals the share and no search is needed.
    if (Approximately(outWeight, 1.0f / 3) && Approximately(inWeight, 1.0f / 3)) return share;
    float low = 0, high = 1;
    // Bisection relies on time rising with the parameter. For weights of 0.5 and a share of 0.25,
    // the middle 0.5 gives 0.5, which is too late, so the upper bound drops to 0.5.
    for (int i = 0; i < 24; ++i) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay at their default of 0, so the curve is flat at both ends: a quarter of the
    // time covers about 0.16 of the way.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // A key exactly at `time` counts as passed, so the later key is strictly later and `span` is
    // never zero, even with duplicate times.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe &from = next[-1], &to = *next;
    // Has to come before the control points, where an infinite slope would spoil the arithmetic.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    return Bezier(from.value, from.value + from.outTangent * from.outWeight * span,
                  to.value - to.inTangent * to.inWeight * span, to.value,
                  ParameterAt((time - from.time) / span, from.outWeight, to.inWeight));
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return COLOR_WHITE;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace Engine
