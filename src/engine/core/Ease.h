// Easing curves.
#pragma once

namespace qm {

/// The numbers are stable: the game draws one at random from a range of them.
enum class Ease {
    // clang-format off
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 at 0 and 1 at 1; some curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace qm
