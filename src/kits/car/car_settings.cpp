/*
 * Hands all callers one shared settings object, held by a static.
 */
#include "kits/car/car_settings.hpp"

CarSettings& CarSettings::Get() {
    static PerRun<CarSettings> settings;
    return *settings;
}
