#include "app/command_line.hpp"
#include "bench/bench.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "scenes/catalogue.hpp"

#include <sched.h>
#include <sys/resource.h>

#include <cstdlib>

namespace {

constexpr int64_t kClock = 1'800'000'000;

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// Holds the program, and every thread that it starts later (the software rasteriser's among them), to the first
/// `count` processors that it may use. Gives how many it then has.
int HoldToCores(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) throw std::runtime_error("cannot read the processors");
    const int available = CPU_COUNT(&allowed);
    if (count <= 0 || count > available) {
        throw CLI::ValidationError("--cores", fmt::format("must be from 1 to {}, the processors here", available));
    }
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &chosen), ++taken;
    }
    if (sched_setaffinity(0, sizeof(chosen), &chosen) != 0) throw std::runtime_error("cannot hold to the processors");
    // The rasteriser sizes its pool when the first context opens, from this or else from the whole machine.
    setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 1);
    return count;
}

int AvailableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof(allowed), &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (const Scenario& scenario : AllScenarios()) names.emplace_back(scenario.name);
    std::vector<std::string> chosen = names;

    CLI::App app("Measures Quaystride's speed and memory; run it on an idle machine. The last line is JSON.", "bench");
    app.add_option("scenarios", chosen, "Only these (default: all)")->check(CLI::IsMember(names));
    app.add_option("--pictures", PictureFolder(), "Leaves pictures of what was measured in this folder");
    int cores = 0;
    app.add_option("--cores", cores, "Runs on only the first N processors, the rasteriser's threads included");

    return RunProgram(app, argc, argv, [&] {
        // A new player's machine has compiled none of the game's shaders yet. With the driver's cache on disk, a run
        // after one that met the same shaders is spared its compiles, and ran a tenth faster than the first.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        Log::SetSink([](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", message);
        });
        Report report;
        if (!PictureFolder().empty()) std::filesystem::create_directories(PictureFolder());
        const int held = cores > 0 ? HoldToCores(cores) : AvailableCores();
        report.Add("cores", held);
        report.Add("machine_ms_first", MachineMilliseconds(held));
        for (const Scenario& scenario : AllScenarios()) {
            if (std::ranges::find(chosen, scenario.name) == chosen.end()) continue;
            const TemporaryFolder data;
            scenario.run({{data.Path(), desktop::FindContentFolder(kProgramName), 1, kClock}}, report);
        }
        report.Add("machine_ms_last", MachineMilliseconds(held));
        report.Add("peak_rss_mib", PeakResidentMebibytes());
        fmt::print("{}\n", report.ToJson());
        if (Log::ErrorCount() > 0) throw std::runtime_error("the game logged errors, so the figures do not count");
    });
}
