#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/text.hpp"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

// What the game and its tools share of their command lines.

inline void AddDataOption(CLI::App& app, std::string& folder) {
    app.add_option("--data", folder, "The folder for saves (default: $XDG_DATA_HOME/quaystride)")->type_name("DIR");
}

inline void AddSizeOption(CLI::App& app, int& width, int& height) {
    const auto read = [&width, &height](const std::string& text) {
        constexpr int64_t kSmallest = 160;
        constexpr int64_t kLargest = 8192;
        const size_t cross = text.find('x');
        const auto side = [](const std::string& digits) {
            const int64_t pixels = ParseInteger(digits).value_or(0);
            if (pixels >= kSmallest && pixels <= kLargest) return static_cast<int>(pixels);
            throw CLI::ValidationError("--size", "expected WxH, such as 1280x720, with each from 160 to 8192");
        };
        width = side(text.substr(0, cross));
        height = side(cross == std::string::npos ? "" : text.substr(cross + 1));
    };
    app.add_option_function<std::string>("--size", read, "The picture in pixels (default: 1280x720)")->type_name("WxH");
}

/// Reads the command line and runs the program. Whatever goes wrong becomes one line and a non-zero exit code.
inline int RunProgram(CLI::App& app, int argc, char** argv, FunctionRef<void()> program) {
    constexpr int kUsageError = 2;
    // A limit on the size of files is then a failed write, as a full disk is, and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        app.parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), mistake.what());
        return kUsageError;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), failure.what());
        return EXIT_FAILURE;
    }
}
