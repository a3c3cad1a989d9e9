/*
 * Reads the save folder and window options from the command line, then hands RunProgram a lambda
 * that prepares and locks the folder and runs the game, so that a failure in any of these steps
 * becomes a message and an exit code.
 */
#include "app/command_line.hpp"
#include "app/window_loop.hpp"
#include "engine/platform/desktop.hpp"
#include "scenes/catalogue.hpp"

#include <random>

int main(int argc, char** argv) {
    std::string dataFolder;
    WindowOptions window{.title = "Quaystride"};

    CLI::App app("Quaystride: park, drift and race through a harbour city.", kProgramName);
    app.set_version_flag("--version", "Quaystride " QUAYSTRIDE_VERSION);
    AddDataOption(app, dataFolder);
    AddSizeOption(app, window.width, window.height);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");

    return RunProgram(app, argc, argv, [&] {
        const std::string folder = desktop::PrepareDataFolder(kProgramName, dataFolder);
        // Held until RunInWindow returns, so the lock covers the whole game.
        const desktop::DataFolderLock lock(folder);
        const EngineSettings settings{.dataFolder = folder,
                                      .contentFolder = desktop::FindContentFolder(kProgramName),
                                      .seed = std::random_device()()};
        RunInWindow(settings, window, StartGame);
    });
}
