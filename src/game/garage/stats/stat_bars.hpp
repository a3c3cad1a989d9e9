#pragma once

#include "engine/scene/component.hpp"

class CarUpgradesScriptableObjects;
class Image;
class UpgradeButtonUIELement;

/// Marks the panel of the bars; it does nothing.
class GarageStatsPanel final : public Component {};

/// One stat of the car on show, as a bar: its value at the car's levels, and behind it the value one level higher.
class StatBarUIBase : public Component {
public:
    static constexpr float kFillTime = 0.5f;     ///< Seconds.
    static constexpr float kPreviewTime = 0.1f;  ///< Seconds.

    Ref<Image> filledImages;
    Ref<Image> placeHoldersImages;
    float fillAmount = 0.0f;

    void FillCurrentFillBar();
    void PlaceHolderFillBar(UpgradeButtonUIELement& button, const std::string& car);
    void RemovePlaceHolderFillBar();

    /// The stat at the car's levels, each raised by `extraLevels`, clamped to the table's range, over `maximum`.
    virtual float Normalised(int extraLevels) = 0;
    /// The stat that fills the bar.
    virtual float Maximum() const = 0;

protected:
    void OnEnable() override;
    void Start() override;
};

/// A bar of one stat of the tables. `Stat` is CarSpeed, CarAcceleration, CarPower or CarHandling.
template <class Stat>
class SingleStatUI : public StatBarUIBase {
public:
    float runningSum = 0.0f;  ///< The parts' gains last added up, without the base.

    float Normalised(int extraLevels) override;
};

class MaxSpeedStatsUI final : public SingleStatUI<struct CarSpeed> {
public:
    float maxTotalSpeed = 400.0f;  ///< km/h.
    float Maximum() const override { return maxTotalSpeed; }

private:
    void OnEnable() override;
};

class AccelerationStatsUI final : public SingleStatUI<struct CarAcceleration> {
public:
    float maxTotalAcceleration = 50.0f;
    float Maximum() const override { return maxTotalAcceleration; }

private:
    void OnEnable() override;
};

class PowerStatsUI final : public SingleStatUI<struct CarPower> {
public:
    float maxTotalPower = 2500.0f;  ///< Newton metres.
    float Maximum() const override { return maxTotalPower; }

private:
    void OnEnable() override;
};

class HandlingStatsUI final : public SingleStatUI<struct CarHandling> {
public:
    float maxTotalHandling = 10.0f;
    float Maximum() const override { return maxTotalHandling; }

private:
    void OnEnable() override;
};

/// A quarter of each of the four stats, each measured as its own bar measures it.
class RatingStatsUI final : public Component {
public:
    Ref<Image> filledImages;
    Ref<Image> placeHoldersImages;
    float fillAmount = 0.0f;
    float holderFillAmount = 0.0f;
    float maxTotalRating = 1.0f;
    // The normalised stats of the last refill, and of the last preview.
    float maxTotalSpeed = 0.25f;
    float maxTotalAcces = 0.25f;
    float maxTotalPower = 0.25f;
    float maxTotalHandling = 0.25f;
    float maxHollderCurrentTotalSpeed = 0.0f;
    float maxHollderCurrentTotalAcces = 0.0f;
    float maxHollderCurrentTotalPower = 0.0f;
    float maxHollderCurrentTotalHandling = 0.0f;
    Ref<MaxSpeedStatsUI> speedStats;
    Ref<AccelerationStatsUI> accelerationStats;
    Ref<PowerStatsUI> powerStats;
    Ref<HandlingStatsUI> handlingStats;

    void FillCurrentFillBar();
    void PlaceHolderFillBar(UpgradeButtonUIELement& button, const std::string& car);
    void RemovePlaceHolderFillBar();

    void CalculateAcceleration() { fillAmount += 0.25f * (maxTotalAcces = accelerationStats->Normalised(0)); }
    void CalculateHandling() { fillAmount += 0.25f * (maxTotalHandling = handlingStats->Normalised(0)); }
    void CalculateSpeed() { fillAmount += 0.25f * (maxTotalSpeed = speedStats->Normalised(0)); }
    void CalculatePower() { fillAmount += 0.25f * (maxTotalPower = powerStats->Normalised(0)); }
    void PlaceHolderForSpeedStat() {
        holderFillAmount += 0.25f * (maxHollderCurrentTotalSpeed = speedStats->Normalised(1));
    }
    void PlaceHolderForAcc() {
        holderFillAmount += 0.25f * (maxHollderCurrentTotalAcces = accelerationStats->Normalised(1));
    }
    void PlaceHolderForHandling() {
        holderFillAmount += 0.25f * (maxHollderCurrentTotalHandling = handlingStats->Normalised(1));
    }
    void PlaceHolderForPower() {
        holderFillAmount += 0.25f * (maxHollderCurrentTotalPower = powerStats->Normalised(1));
    }

private:
    void OnEnable() override;
    void Start() override;
};
