#include "app/command_line.hpp"
#include "bench/bench.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "scenes/catalogue.hpp"

#include <sys/resource.h>

namespace {

constexpr int64_t kClock = 1'800'000'000;

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (const Scenario& scenario : AllScenarios()) names.emplace_back(scenario.name);
    std::vector<std::string> chosen = names;

    CLI::App app("Measures Quaystride's speed and memory; run it on an idle machine. The last line is JSON.", "bench");
    app.add_option("scenarios", chosen, "Only these (default: all)")->check(CLI::IsMember(names));

    return RunProgram(app, argc, argv, [&] {
        Log::SetSink([](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", message);
        });
        Report report;
        for (const Scenario& scenario : AllScenarios()) {
            if (std::ranges::find(chosen, scenario.name) == chosen.end()) continue;
            const TemporaryFolder data;
            scenario.run({{data.Path(), desktop::FindContentFolder(kProgramName), 1, kClock}}, report);
        }
        report.Add("peak_rss_mib", PeakResidentMebibytes());
        fmt::print("{}\n", report.ToJson());
        if (Log::ErrorCount() > 0) throw std::runtime_error("the game logged errors, so the figures do not count");
    });
}
