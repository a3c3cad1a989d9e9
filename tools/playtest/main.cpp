/*
 * Drives the game from text, in one of three modes chosen on the command line. Recording and
 * replaying both go through playRecorded, which reads a run file and plays it on a fresh temporary
 * folder; neither uses the size, seed, clock, frame rate or data folder options. Otherwise those
 * options start a Driver, and a Protocol answers standard input line by line until a quit or the
 * end of input.
 */
#include "app/command_line.hpp"
#include "driver/protocol.hpp"
#include "driver/replay.hpp"
#include "driver/sandbox.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/scene/application.hpp"
#include "scenes/catalogue.hpp"

#include <fmt/format.h>

#include <iostream>

int main(int argc, char** argv) {
    DriverSettings settings;
    std::string dataFolder;

    CLI::App app("Plays Quaystride without a window: a command a line in, a JSON object a line out.", "playtest");
    AddDataOption(app, dataFolder);
    AddSizeOption(app, settings.width, settings.height);
    app.add_option("--seed", settings.engine.seed, "For the random numbers")->capture_default_str();
    app.add_option("--clock", settings.engine.clock, "The date at the start (default: now)")
        ->type_name("UNIX_SECONDS")
        ->check(CLI::Range(int64_t{0}, Driver::kLatestClock).description(""));
    // The option takes whole frames, so it is parsed into an integer and copied back to the float
    // setting before the driver starts.
    int frameRate = RoundToInt(settings.frameRate);
    app.add_option("--frame-rate", frameRate, "Frames a second")->check(CLI::Range(5, 1000))->capture_default_str();
    app.add_flag_callback(
        "--sandbox", [&] { settings.start = StartSandbox; }, "Play the engine's test scene instead");
    std::string replayed;
    std::string recorded;
    app.add_option(
           "--replay", replayed,
           "Play a recorded run's commands from a new player's start, and fail at the first answer that differs")
        ->type_name("FILE.replay");
    app.add_option("--record", recorded, "Play them so, and write down their answers")
        ->type_name("FILE.replay")
        ->excludes("--replay");

    // A recorded run always starts alike, on an empty data folder of its own.
    const auto playRecorded = [](const std::string& path, auto play) {
        replay::Run run = replay::Read(path);
        // Declared before the driver, so the folder outlives it: locals are destroyed in reverse
        // order.
        const TemporaryFolder data;
        Driver driver(replay::StartOfARun(data.Path(), desktop::FindContentFolder(kProgramName)));
        play(driver, run);
        driver.GetEngine().Quit();
    };

    return RunProgram(app, argc, argv, [&] {
        if (!recorded.empty()) {
            return playRecorded(recorded, [&](Driver& driver, replay::Run& run) {
                replay::Record(driver, run);
                // The same file gives the commands and receives the answers, so it is written only
                // after the whole run has played.
                replay::Write(recorded, run);
            });
        }
        if (!replayed.empty()) {
            return playRecorded(replayed, [&](Driver& driver, const replay::Run& run) {
                if (const auto difference = replay::FirstDifference(driver, run, replayed)) {
                    throw std::runtime_error(fmt::format(
                        "{}\nIf the game was meant to change so, record the runs again: scripts/record-replays",
                        *difference));
                }
            });
        }
        settings.frameRate = static_cast<float>(frameRate);
        settings.engine.dataFolder = desktop::PrepareDataFolder(kProgramName, dataFolder);
        // Held until the driver below is destroyed.
        const desktop::DataFolderLock lock(settings.engine.dataFolder);
        settings.engine.contentFolder = desktop::FindContentFolder(kProgramName);
        Driver driver(settings);
        Protocol protocol(driver);
        // The quit checks come before getline, so a quitting command ends the loop without waiting
        // for another line.
        for (std::string line;
             !protocol.HasQuit() && !Application::IsQuitRequested() && std::getline(std::cin, line);) {
            // endl flushes, so a caller on a pipe gets each answer before it has to send the next
            // command.
            std::cout << protocol.Answer(line) << std::endl;
        }
        driver.GetEngine().Quit();
    });
}
