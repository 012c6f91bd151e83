/*
 * Turns a tween's linear time into eased progress, one formula for each ease. Both ends are
 * settled before a formula runs, so a curve that only nears 1, such as OutExpo, still finishes
 * exactly.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace {

float Back(float t) {
    // This pulls the curve below zero first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about
    // -0.088.
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Four parabolas, each a quarter as high as the last.
float Bounce(float t) {
    // Stretched so that the arcs meet at x = 1, 2 and 2.5, and the last ends at 2.75 with 0.125 *
    // 0.125 + 0.984375 = 1.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float peak) { return (x - middle) * (x - middle) + peak; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / 0.3f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}
