#pragma once

#include "driver/driver.hpp"

#include <chrono>
#include <filesystem>

/// The figures of one benchmark run, in the order they were measured.
class Report {
public:
    /// Also shows it on standard error at once.
    void Add(std::string name, double value);
    std::string ToJson() const;

private:
    List<std::pair<std::string, double>> figures;
};

/// Timings of one repeated thing, in milliseconds of real time.
class Timings {
public:
    /// Gives the milliseconds that it took.
    double Measure(FunctionRef<void()> work);
    double Mean() const;
    /// `share` is from 0 to 1.
    double Percentile(double share) const;

private:
    std::vector<double> milliseconds;
};

/// Where a scenario leaves pictures of what it measured, for comparing them before and after a change; empty for none.
std::filesystem::path& PictureFolder();

/// The processor time of the calling thread so far.
double ThreadMilliseconds();

/// The milliseconds that the same fixed arithmetic takes on each of `threads` threads at once, on the mean: how fast
/// the machine is right now. Its processors' speed drifts by a fifth and more over minutes, with nothing of ours
/// running, and every other figure of a run drifts with it; so two runs are compared only together with this.
double MachineMilliseconds(int threads);

/// Measures one part of the game. `settings` has an empty data folder; a scenario makes its own Driver from it.
struct Scenario {
    std::string_view name;
    void (*run)(DriverSettings settings, Report& report);
};

/// The real night and day cities along the plan's benchmark route. The frame rates are the lower of the two.
void MeasureCity(DriverSettings settings, Report& report);
void MeasureSave(DriverSettings settings, Report& report);
/// A frame's work without drawing, with the player driving round the city in full traffic.
void MeasureTraffic(DriverSettings settings, Report& report);
/// A minute of drifting with its saves, measured without drawing.
void MeasureDrift(DriverSettings settings, Report& report);
/// The real highway, driven flat out through its traffic: the simulation alone, and then drawn.
void MeasureHighway(DriverSettings settings, Report& report);

/// A new player's first drive by keys, at each quality, drawn as a window shows it: the night city with a drift, a
/// patrol car rammed and the pursuit that follows, and then the day city. The first minute after the loading screen is
/// held to its slowest frame.
void MeasurePlay(DriverSettings settings, Report& report);

List<Scenario> AllScenarios();
