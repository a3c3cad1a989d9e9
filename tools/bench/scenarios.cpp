/*
 * Pairs the name of each benchmark scenario with the function that measures it.
 */
#include "bench/bench.hpp"

List<Scenario> AllScenarios() {
    return {{"city", MeasureCity},       {"save", MeasureSave},       {"drift", MeasureDrift},
            {"traffic", MeasureTraffic}, {"highway", MeasureHighway}, {"play", MeasurePlay}};
}
