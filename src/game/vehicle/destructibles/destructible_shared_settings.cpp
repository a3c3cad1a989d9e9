/*
 * Serves the figures for each size of prop from one shared asset. Instance finds or makes the
 * asset on first use, and the getters pass their four figures to BySize, which picks one.
 */
#include "game/vehicle/destructibles/destructible_shared_settings.hpp"

namespace Tarnwick::SharedData {

DestructibleSharedSettings& DestructibleSharedSettings::Instance() {
    static PerRun<Ref<DestructibleSharedSettings>> instance;
    if (!*instance) *instance = assets::Load<DestructibleSharedSettings>("DestructibleSharedSettings");
    if (!*instance) {
        // The pointer is stored before the move, which leaves `fallback` empty. The new object
        // carries the defaults from the class.
        auto fallback = std::make_unique<DestructibleSharedSettings>();
        *instance = fallback.get();
        assets::Adopt(std::move(fallback), "DestructibleSharedSettings");
    }
    return **instance;
}

// The four figures share a type, so a swapped pair would compile and give the wrong size its
// value.
template <class T>
T DestructibleSharedSettings::BySize(DestructibleSize size, T small, T medium, T large, T veryLarge) {
    switch (size) {
        case DestructibleSize::Small: return small;
        case DestructibleSize::Medium: return medium;
        case DestructibleSize::Large: return large;
        case DestructibleSize::VeryLarge: return veryLarge;
    }
    // Reached only by a value outside the four cases, such as one cast from a number.
    return T{};
}

float DestructibleSharedSettings::GetRequiredForce(DestructibleSize size) const {
    return BySize(size, smallObjectRequiredForce, mediumObjectRequiredForce, largeObjectRequiredForce,
                  veryLargeObjectRequiredForce);
}

float DestructibleSharedSettings::GetMass(DestructibleSize size) const {
    return BySize(size, smallObjectMass, mediumObjectMass, largeObjectMass, veryLargeObjectMass);
}

uint32_t DestructibleSharedSettings::GetCoinReward(DestructibleSize size) const {
    // FIELDS gives coins a range of 0 to 4294967295, all of which fits the cast; one more would
    // wrap round to 0.
    return static_cast<uint32_t>(
        BySize(size, smallObjectCoinReward, mediumObjectCoinReward, largeObjectCoinReward, veryLargeObjectCoinReward));
}

int32_t DestructibleSharedSettings::GetExpReward(DestructibleSize size) const {
    return BySize(size, smallObjectExpReward, mediumObjectExpReward, largeObjectExpReward, veryLargeObjectExpReward);
}

}  // namespace Tarnwick::SharedData
