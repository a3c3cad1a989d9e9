#pragma once

#include <cstdint>
#include <initializer_list>

/// Sorts objects for physics, queries and cameras. The game names its layers; 0 is the default.
using Layer = int;
inline constexpr int kLayerCount = 32;

/// A set of layers: `LayerMask{kCars, kProps}`. Empty by default.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= 1U << layer;
    }

    static constexpr LayerMask All() { return ~LayerMask(); }
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (bits >> layer & 1U) != 0; }
    constexpr uint32_t Bits() const { return bits; }

    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    uint32_t bits = 0;
};
