/*
 * Loads the shared tyre record on demand, plots its figures as curves, and hands a car's curve
 * holder to its controller.
 */
#include "game/vehicle/tyres/friction_curves.hpp"

#include "kits/car/car_controller.hpp"

Ref<WheelsFrictionCurveData> WheelsFrictionCurveData::Instance() {
    if (!instance) instance = assets::Load<WheelsFrictionCurveData>(kAddress);
    return instance;
}

void WheelsFrictionCurveData::SetFrictionCurve(WheelsFrictionCurve& curve, bool forward) {
    Curve& drawn = forward ? curve.forwardFrictionCurve : curve.sidewaysFrictionCurve;
    // With the default forward figures the keys are (0, 0), (0.12, 1) and (0.8, 0.85).
    drawn = Curve({{0.0f, 0.0f},
                   {GetextremumSlip(curve, forward), GetextremumValue(curve, forward)},
                   {GetasymptoteSlip(curve, forward), GetasymptoteValue(curve, forward)}});
}

void WheelsFrictionsCurveController::OnCreate() { Get<CarController>()->wheelFrictionCurves = this; }
