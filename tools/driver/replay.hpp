#pragma once

#include "driver/driver.hpp"

#include <optional>
#include <string>
#include <vector>

/// A whole game kept as the playtest protocol plays it: the commands, one a line after "> ", each followed by the
/// answer that it was given when it was recorded. Lines that start with '#' before the first command say what the run
/// is. Played again from the same start, every answer must come back the same, or the game has changed.
namespace replay {

/// Every recorded run starts as a new player's first: an empty data folder, the seed 1, this clock, the protocol's
/// default picture and frame rate.
inline constexpr int64_t kClock = 1'800'000'000;
DriverSettings StartOfARun(std::string dataFolder, std::string contentFolder);

struct Step {
    std::string command;
    std::optional<std::string> answer;  ///< Empty until it has been recorded.
    int line = 0;                       ///< Of the command, in its file.
};

struct Run {
    std::vector<std::string> about;  ///< Without the '#'.
    std::vector<Step> steps;
};

/// Throws a DataError that names the file and the line.
Run Read(const std::string& path);
void Write(const std::string& path, const Run& run);

/// The transcript of a play, with a look at the state after each second of it and at the screen after each tap, so
/// that a change shows near where it happens.
std::vector<Step> WithLooks(const std::vector<std::string>& transcript);

/// Plays the commands on `driver`, which has just started as StartOfARun says, and fills in the answers.
void Record(Driver& driver, Run& run);
/// Plays the commands and stops at the first answer that differs from the one recorded. Returns what differs, where,
/// and how, for a reader; nothing when all came back the same.
std::optional<std::string> FirstDifference(Driver& driver, const Run& run, const std::string& path);

}  // namespace replay
