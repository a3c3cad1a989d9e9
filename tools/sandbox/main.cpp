/*
 * Opens a window on the engine's test scene, with its data in a temporary folder that stays in
 * scope until the window loop returns.
 */
#include "app/command_line.hpp"
#include "app/window_loop.hpp"
#include "driver/sandbox.hpp"
#include "engine/platform/temporary_folder.hpp"

int main(int argc, char** argv) {
    WindowOptions window{.title = "Quaystride sandbox"};
    CLI::App app("Shows the engine without the game, in a window.", "sandbox");
    AddSizeOption(app, window.width, window.height);

    return RunProgram(app, argc, argv, [&] {
        const TemporaryFolder data;
        RunInWindow({.dataFolder = data.Path()}, window, StartSandbox);
    });
}
