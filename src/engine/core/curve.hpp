#pragma once

#include <initializer_list>
#include <vector>

/// A float over time, through keys with tangents. It holds its end values outside the keys, and is 0 without any.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   ///< Slope on arriving.
        float outTangent = 0.0f;  ///< Slope on leaving.
    };

    Curve() = default;
    /// Keys as given, in any order; with tangents left at 0 it eases from each to the next.
    explicit Curve(std::vector<Key> unsorted);

    /// Straight lines between the keys.
    static Curve Linear(std::vector<Key> points);
    /// A smooth line through the keys that never overshoots them.
    static Curve Smooth(std::vector<Key> points);
    static Curve Constant(float value) { return Linear({{0.0f, value}}); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};
