/*
 * Evaluates colour and alpha separately, each between the nearest keys around the given time, and
 * joins the two results.
 */
#include "engine/render/color_gradient.hpp"

namespace {

template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, Value Key::*value, float time, Value withoutKeys) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    // One pass finds both neighbours, so the keys need no sorting. A key exactly at the time
    // counts as before, which keeps the two times apart and the span above zero.
    for (const Key& key : keys) {
        if (key.time <= time && (!before || key.time >= before->time)) before = &key;
        if (key.time > time && (!after || key.time < after->time)) after = &key;
    }
    if (before && after) return Lerp(before->*value, after->*value, InverseLerp(before->time, after->time, time));
    if (before) return before->*value;
    return after ? after->*value : withoutKeys;
}

}  // namespace

ColorGradient ColorGradient::Between(const Color& from, const Color& to) {
    return {{{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}}};
}

// Without colour keys the colour stays white.
ColorGradient ColorGradient::FadeInOut(float peak) { return {{}, {{0.0f, 0.0f}, {1.0f, peak}, {0.0f, 1.0f}}}; }

Color ColorGradient::Evaluate(float time) const {
    return Interpolate(colorKeys, &ColorKey::color, time, kWhite)
        .WithAlpha(Interpolate(alphaKeys, &AlphaKey::alpha, time, 1.0f));
}
