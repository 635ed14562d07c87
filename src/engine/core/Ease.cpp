/*
 * Evaluates easing curves from ten base functions. The number of an `Ease` is split into a family
 * and a form, and the "out" and "in-out" forms are computed by mirroring the family's "in"
 * function.
 */
#include "engine/core/Ease.h"

#include <iterator>

#include "engine/core/Math.h"

namespace qm {
namespace {

// Four parabolas that meet at height 1, with lowest points at `middle` / 2.75. For t = 0.5 the
// second applies: 0.015625 + 0.75 = 0.765625.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are its reflections.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // `InOutQuad` is 7, so its index is 5: family 1, form 2. `Linear` wraps round to a huge index
    // and falls to the clamp below.
    const auto index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::InSine);
    // The ends are answered here because some formulas miss them: the exponential one gives 2^-10
    // at 0.
    if (t <= 0 || t >= 1 || index >= 3 * std::size(kFamilies)) return Clamp01(t);
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    // Each half runs the curve at double speed and half height. `InOutQuad` at 0.75 is 1 - 0.25 /
    // 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace qm
