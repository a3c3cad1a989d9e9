#include "bench/bench.hpp"

List<Scenario> AllScenarios() { return {{"save", MeasureSave}}; }
