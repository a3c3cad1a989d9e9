#pragma once

/// How a tween spreads its change over its time: In starts gently, Out ends gently.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutSine,
    InOutSine,
    OutBack,  ///< Overshoots by a tenth and settles.
};

/// The share of the change that is made after the share `t` of the time.
float Eased(Ease ease, float t);
