/*
 * Builds keyed curves and evaluates them. Linear sorts through the constructor and sets the
 * tangents, Smooth reworks Linear's inner ones, and Evaluate searches by time, so it depends on
 * the sorted order.
 */
#include "engine/core/curve.hpp"

#include "engine/core/math.hpp"

Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) { std::ranges::stable_sort(keys, {}, &Key::time); }

Curve Curve::Linear(std::vector<Key> points) {
    Curve curve(std::move(points));
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        const float span = to.time - from.time;
        // Two keys at the same time make a step, with level tangents instead of a division by
        // zero.
        from.outTangent = to.inTangent = span > 0.0f ? (to.value - from.value) / span : 0.0f;
    }
    return curve;
}

Curve Curve::Smooth(std::vector<Key> points) {
    Curve curve = Linear(std::move(points));
    for (size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        // The harmonic mean of the two slopes, and level at a turning point, keeps each span monotonic.
        Key& key = curve.keys[i];
        const float product = key.inTangent * key.outTangent;
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5.
        key.inTangent = key.outTangent = product > 0.0f ? 2.0f * product / (key.inTangent + key.outTangent) : 0.0f;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // The first key later than time, so span below is above zero, and of keys at one time the last
    // given counts.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;

    // A cubic Hermite span, as its Bezier control values.
    const Key& from = *std::prev(to);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1.0f - t;
    const float leave = from.value + from.outTangent * span / 3.0f;
    const float arrive = to->value - to->inTangent * span / 3.0f;
    return u * u * u * from.value + 3.0f * u * t * (u * leave + t * arrive) + t * t * t * to->value;
}
