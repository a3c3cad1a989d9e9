#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/curve.hpp"
#include "engine/scene/component.hpp"

/// One tyre's grip over its slip, as figures and as curves to plot.
struct WheelsFrictionCurve {
    float forwardAsymptoteSlip = 0.8f;
    float forwardAsymptoteValue = 0.85f;
    float forwardEtremumSlip = 0.12f;
    float forwardEtremumValue = 1.0f;
    float sidewaysAsymptoteSlip = 0.8f;
    float sidewaysAsymptoteValue = 0.85f;
    float sidewaysEtremumSlip = 0.11f;
    float sidewaysEtremumValue = 1.0f;
    Curve forwardFrictionCurve;
    Curve sidewaysFrictionCurve;

    FIELDS(forwardAsymptoteSlip, forwardAsymptoteValue, forwardEtremumSlip, forwardEtremumValue, sidewaysAsymptoteSlip,
           sidewaysAsymptoteValue, sidewaysEtremumSlip, sidewaysEtremumValue, forwardFrictionCurve,
           sidewaysFrictionCurve)
};

/// Reference figures for the four tyres. The driving does not read them.
class WheelsFrictionCurveData final : public DataAsset {
public:
    static constexpr std::string_view kAddress = "WheelsFrictionCurveData";
    WheelsFrictionCurve frontRightWheel;
    WheelsFrictionCurve frontLeftWheel;
    WheelsFrictionCurve backRightWheel;
    WheelsFrictionCurve backLeftWheel;

    FIELDS(frontRightWheel, frontLeftWheel, backRightWheel, backLeftWheel)

    /// Empty when the content has none.
    static Ref<WheelsFrictionCurveData> Instance();

    static float GetextremumSlip(const WheelsFrictionCurve& curve, bool forward) {
        return forward ? curve.forwardEtremumSlip : curve.sidewaysEtremumSlip;
    }
    static float GetextremumValue(const WheelsFrictionCurve& curve, bool forward) {
        return forward ? curve.forwardEtremumValue : curve.sidewaysEtremumValue;
    }
    static float GetasymptoteSlip(const WheelsFrictionCurve& curve, bool forward) {
        return forward ? curve.forwardAsymptoteSlip : curve.sidewaysAsymptoteSlip;
    }
    static float GetasymptoteValue(const WheelsFrictionCurve& curve, bool forward) {
        return forward ? curve.forwardAsymptoteValue : curve.sidewaysAsymptoteValue;
    }
    /// Draws the record's curve for that direction through its figures.
    static void SetFrictionCurve(WheelsFrictionCurve& curve, bool forward);

private:
    static inline Ref<WheelsFrictionCurveData> instance;
};

struct WheelFrictionCurves {
    Curve ForwardStiffness;
    Curve SidewayStiffness;
    Curve SlipCurve;
    Curve DampCurve;
};

/// Holds reference curves for a car's axles, where its controller can find them. The driving does not read them.
class WheelsFrictionsCurveController final : public Component {
public:
    WheelFrictionCurves FrontWheelsCurves;
    WheelFrictionCurves RearWheelsCurves;

private:
    void OnCreate() override;
};
