/*
 * Runs random play over consecutive seeds and turns what went wrong into an exit code. main fills
 * Options from the command line and hands them to Soak, which makes a new temporary folder and
 * RandomPlayer for each seed, prints that seed's report and adds it to the totals. Reports go to
 * standard output, while log and trace lines go to standard error, so the two can be separated.
 */
#include "app/command_line.hpp"
#include "driver/random_player.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "scenes/catalogue.hpp"

#include <fmt/ranges.h>

#include <iostream>

// Plays the game at random for a long while, seed after seed, each on an empty data folder, and tells what it met.

namespace {

struct Options {
    uint64_t firstSeed = 1;
    int seeds = 1;
    float minutes = 60.0f;
    float sessionMinutes = 15.0f;
    bool trace = false;
    bool log = false;
};

// Returns EXIT_FAILURE if any seed met a fault. A reported fault doesn't stop the loop, so one run
// can gather faults from several seeds.
int Soak(const Options& options) {
    const auto shown = [](const std::set<std::string>& names) { return fmt::format("{}", fmt::join(names, ", ")); };
    double played = 0.0;
    double world = 0.0;
    int faults = 0;
    // A first seed of 5 with 3 seeds plays 5, 6 and 7.
    for (uint64_t seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        const TemporaryFolder data;
        // The options are in minutes and the player counts seconds: the defaults of 60 and 15
        // become 3600 and 900.
        RandomPlaySettings settings{
            .seed = seed, .seconds = options.minutes * 60.0f, .longestSession = options.sessionMinutes * 60.0f};
        settings.log = [&](Log::Level level, std::string_view message) {
            // Error lines are shown even without --log, tagged with the seed they came from.
            if (options.log || level == Log::Level::Error) std::cerr << fmt::format("seed {}: {}\n", seed, message);
        };
        if (options.trace)
            settings.trace = [seed](std::string_view what) { std::cerr << seed << ": " << what << '\n'; };
        RandomPlayer player({.engine = {data.Path(), desktop::FindContentFolder(kProgramName)}}, settings);
        const RandomPlayReport report = player.Play();

        played += report.playedSeconds;
        world += report.worldSeconds;
        faults += std::ssize(report.faults);
        fmt::print(
            "seed {}: {:.2f} h played ({:.2f} h of world time), {} starts, {} actions, {} ways back, {} faults\n", seed,
            report.playedSeconds / 3600.0, report.worldSeconds / 3600.0, report.launches, report.actions,
            report.waysBack, report.faults.size());
        fmt::print("  places: {}\n  levels: {}\n  tiers: {}\n  encounters: {}\n  tapped: {}\n", shown(report.places),
                   shown(report.levels), shown(report.tiers), shown(report.encounters), shown(report.tapped));
        for (const std::string& fault : report.faults) fmt::print("  FAULT {}\n", fault);
        // Standard output is usually buffered when sent to a file or pipe; flushing here shows
        // each finished seed while later ones still play.
        std::fflush(stdout);
    }
    fmt::print("in all: {:.2f} h played ({:.2f} h of world time) over {} seeds, {} faults\n", played / 3600.0,
               world / 3600.0, options.seeds, faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Plays Quaystride at random, without a window, and reports crashes, error lines, screens with no way "
        "back and cars lost outside the world.",
        "soak");
    app.add_option("--seed", options.firstSeed, "The first seed")->capture_default_str();
    app.add_option("--seeds", options.seeds, "How many seeds, one after another")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    app.add_option("--minutes", options.minutes, "Minutes of play for each seed")
        ->check(CLI::Range(0.1f, 100000.0f))
        ->capture_default_str();
    app.add_option("--session-minutes", options.sessionMinutes, "Minutes of play between starts of the game, at most")
        ->check(CLI::Range(0.1f, 100000.0f))
        ->capture_default_str();
    app.add_flag("--trace", options.trace, "Tell every choice on standard error");
    app.add_flag("--log", options.log, "Show the whole log on standard error, not only its error lines");
    int status = EXIT_SUCCESS;
    const int result = RunProgram(app, argc, argv, [&] { status = Soak(options); });
    // status holds Soak's verdict only if the callback finished, so a failure from RunProgram
    // itself goes first.
    return result == EXIT_SUCCESS ? status : result;
}
