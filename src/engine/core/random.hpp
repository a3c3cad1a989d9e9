#pragma once

#include "engine/core/math.hpp"

#include <cstdint>

/// A stream of random numbers that is the same on every platform for the same seed.
class Rng {
public:
    explicit Rng(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// From 0 up to but not including 1.
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// Excludes `high`; gives `low` when the range is empty.
    int Range(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state;
};

/// The run's own stream, for game rules. Whatever only shows or sounds keeps an Rng of its own, so that drawing a
/// frame or not never changes the game.
Rng& Random();
