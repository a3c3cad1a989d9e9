/*
 * Runs the built programs through a shell and judges them by exit code, output and the files they
 * leave behind. A single helper puts the environment in front of a script, runs it and collects
 * what it prints. The tests cover starts that are refused, two copies sharing a data folder,
 * repeatable sandbox runs and an installed game on a virtual screen.
 */
#include "support/checked_test.hpp"

#include <fmt/core.h>
#include <sys/wait.h>

#include <filesystem>

namespace {

/// Runs the built programs as a shell would.
class ProgramsTest : public CheckedTest {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    /// The command finds the programs on its path, no display, and an empty folder in $DATA.
    Outcome Shell(const std::string& command) const {
        // Only standard output is collected; a script has to redirect standard error itself if a
        // test wants to see it.
        const std::string programs = std::filesystem::path(contentFolder).parent_path();
        const std::string script =
            fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; PATH='{}':$PATH; export DATA='{}'; {}",
                        programs, dataFolder, command);
        FILE* const pipe = popen(script.c_str(), "r");
        std::string output;
        // The variable is an int because EOF lies outside the byte values; held in a char, the
        // byte 0xFF could pass for the end of the output.
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
        // Output is read to its end first, as closing waits for the shell, which could otherwise
        // block on a full pipe. A shell ended by a signal is reported as -1, since it has no exit
        // code.
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
};

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
    // In the first case the display variables are unset and the runtime folder is empty, so
    // neither an X server nor Wayland's default socket can be found.
    for (const auto& [command, reason] : {
             std::pair{"XDG_RUNTIME_DIR=$DATA quaystride --data $DATA", "display"},
             {"quaystride --data /dev/null/saves", "data folder"},
             {"quaystride --size 10x", "--size"},
             {"quaystride --turbo", "--turbo"},
             {"playtest --data $DATA --frame-rate 0", "--frame-rate"},
         }) {
        // Empty input keeps a program that does start from waiting for commands.
        const Outcome outcome = Shell(fmt::format("{} 2>&1 </dev/null", command));
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.output, testing::HasSubstr(reason)) << command;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    EXPECT_THAT(Shell("quaystride --version").output, testing::StartsWith("Quaystride 0."));
}

// Descriptor 3 holds the pipe's write end open; without it the first copy would meet the end of
// its input. The loop probes the lock with flock until that fails, which means the first copy
// holds it, for at most 600 tries of 0.1 seconds. Waiting after the kill makes sure the process is
// gone before the last copy starts.
TEST_F(ProgramsTest, ASecondCopyOnOneDataFolderSaysSoInOneLineAndEndsAndAKilledFirstCopyKeepsNoneOut) {
    // The first copy plays for as long as its commands stay open, and holds the folder from its start.
    const char* const script = R"(
        mkfifo "$DATA/commands"
        playtest --data "$DATA" <"$DATA/commands" >/dev/null 2>&1 & first=$!
        exec 3>"$DATA/commands"
        tries=0
        while flock -n "$DATA/in-use.lock" true && [ $tries -lt 600 ]; do sleep 0.1; tries=$((tries + 1)); done
        said=$(quaystride --data "$DATA" 2>&1 </dev/null); echo "game $? $said"
        said=$(echo 'run 1' | playtest --data "$DATA" 2>&1 >/dev/null); echo "playtest $? $said"
        kill -KILL $first; wait $first; exec 3>&-
        said=$(echo 'run 1' | playtest --data "$DATA" 2>&1 >/dev/null); echo "after the kill $? $said")";
    const std::string output = Shell(script).output;
    const std::string inUse = fmt::format("the data folder {} is in use by another copy that is running", dataFolder);
    EXPECT_THAT(output, testing::HasSubstr(fmt::format("game 1 quaystride: {}; close that one first\n", inUse)));
    EXPECT_THAT(output, testing::HasSubstr(fmt::format("playtest 1 playtest: {}; close that one first\n", inUse)));
    // Playing on, it logs what it does, and nothing of the folder.
    EXPECT_THAT(output, testing::HasSubstr("after the kill 0 "));
    // The search starts at the kill because the two refusals before it do name the data folder.
    EXPECT_THAT(output.substr(output.find("after the kill")), testing::Not(testing::HasSubstr("data folder")));
}

TEST_F(ProgramsTest, TheSameSeedAndInputsGiveTheSameStateInAnotherProcessDrawnOrNot) {
    const auto play = [this](int seed, const char* halfWay) {
        // The braces take the half-way command, and the shell's printf then turns each \n into a
        // line break. "run 0" fills the place without passing time, while a shot makes the game
        // draw in the middle of the run.
        const char* const script = "printf 'run 1\\ntap Drop\\n{}\\nkey Space down\\nrun 3\\nfind RigidBody\\n'";
        const std::string commands = fmt::format(fmt::runtime(script), halfWay);
        return Shell(fmt::format("cd $DATA; {} | playtest --sandbox --data . --seed {}", commands, seed)).output;
    };
    const std::string first = play(7, "run 0");
    EXPECT_THAT(first, testing::HasSubstr("Crate 14"));
    EXPECT_EQ(play(7, "shot half-way.png"), first);
    // A different seed has to change the outcome, or the equality above would prove nothing.
    EXPECT_NE(play(8, "run 0"), first);
}

TEST_F(ProgramsTest, TheInstalledGameFindsWhatItNeedsFromAnyFolder) {
    ASSERT_EQ(Shell("command -v Xvfb >/dev/null").exitCode, 0) << "Xvfb is missing; scripts/setup installs it";
    // Installs into $DATA/prefix and starts the game from / on a virtual screen of its own, which picks a free display
    // number itself. Once the game has saved, its first drive plays for a few seconds before it is asked to quit, as a
    // desktop would ask.
    const char* const play = R"(
        "{}" --install "{}" --prefix "$DATA/prefix" >/dev/null || exit
        cd /
        Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$DATA/display" >/dev/null 2>&1 & screen=$!
        waitFor() {{
            tries=0
            while [ ! -s "$1" ] && [ $tries -lt 600 ] && kill -0 $2 2>/dev/null; do sleep 0.1; tries=$((tries + 1)); done
        }}
        waitFor "$DATA/display" $screen
        # Under the sanitizers, the system's own libraries for a real window (the bus, the GL driver) leak at exit.
        export ASAN_OPTIONS="${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}detect_leaks=0"
        DISPLAY=:$(cat "$DATA/display") "$DATA/prefix/bin/quaystride" --data "$DATA/saves" 2>&1 </dev/null & game=$!
        waitFor "$DATA/saves/game.db" $game
        kill -0 $game 2>/dev/null && sleep 3
        kill -TERM $game 2>/dev/null
        wait $game
        status=$?
        kill $screen
        exit $status)";
    // The script passes through fmt, so its own braces are doubled and only the two single pairs
    // are filled in. Its waits also end when the watched process dies, so a failed start doesn't
    // cost the full minute.
    const Outcome outcome = Shell(
        fmt::format(fmt::runtime(play), QUAYSTRIDE_CMAKE, std::filesystem::path(contentFolder).parent_path().string()));
    // The code is the game's own, saved before the screen is stopped. A game that quits in order
    // on SIGTERM gives 0; one simply ended by the signal would give 143.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("(^|\n)(error|warning): ")));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataFolder) / "saves/game.db"));
}

}  // namespace
