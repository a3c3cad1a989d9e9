#pragma once

#include "engine/assets/data_asset.hpp"
#include "game/core/entities/entity.hpp"

namespace Tarnwick::SharedData {

using ::DestructibleSize;

/// How hard each size of prop is to knock over, and how heavy it is once loose.
class DestructibleSharedSettings final : public DataAsset {
public:
    static constexpr int64_t kMostCoins = UINT32_MAX;

    // Speeds in metres a second: of a collision's closing, or of the player.
    float smallObjectRequiredForce = 1.0f;
    float mediumObjectRequiredForce = 3.0f;
    float largeObjectRequiredForce = 5.0f;
    float veryLargeObjectRequiredForce = 10.0f;
    // Kilograms.
    float smallObjectMass = 1.0f;
    float mediumObjectMass = 2.0f;
    float largeObjectMass = 4.0f;
    float veryLargeObjectMass = 5.0f;
    // Coins fit an unsigned 32-bit number, which the content's reader knows as a 64-bit one within that range.
    int64_t smallObjectCoinReward = 0;
    int64_t mediumObjectCoinReward = 0;
    int64_t largeObjectCoinReward = 0;
    int64_t veryLargeObjectCoinReward = 0;
    int smallObjectExpReward = 0;
    int mediumObjectExpReward = 0;
    int largeObjectExpReward = 0;
    int veryLargeObjectExpReward = 0;
    float resetTransformDelay = 5.0f;  ///< Seconds of game time from coming loose to standing in place again.

    FIELDS(AtLeast(smallObjectRequiredForce, 0), AtLeast(mediumObjectRequiredForce, 0),
           AtLeast(largeObjectRequiredForce, 0), AtLeast(veryLargeObjectRequiredForce, 0), AtLeast(smallObjectMass, 0),
           AtLeast(mediumObjectMass, 0), AtLeast(largeObjectMass, 0), AtLeast(veryLargeObjectMass, 0),
           InRange(smallObjectCoinReward, 0, kMostCoins), InRange(mediumObjectCoinReward, 0, kMostCoins),
           InRange(largeObjectCoinReward, 0, kMostCoins), InRange(veryLargeObjectCoinReward, 0, kMostCoins),
           smallObjectExpReward, mediumObjectExpReward, largeObjectExpReward, veryLargeObjectExpReward,
           AtLeast(resetTransformDelay, 0))

    /// The asset at "DestructibleSharedSettings", loaded at the first call. Without one, the figures above.
    static DestructibleSharedSettings& Instance();

    // Each gives 0 for a size outside the enumeration.
    float GetRequiredForce(DestructibleSize size) const;
    float GetMass(DestructibleSize size) const;
    uint32_t GetCoinReward(DestructibleSize size) const;
    int32_t GetExpReward(DestructibleSize size) const;
    float GetResetTransformDelay() const { return resetTransformDelay; }

private:
    template <class T>
    static T BySize(DestructibleSize size, T small, T medium, T large, T veryLarge);
};

}  // namespace Tarnwick::SharedData
