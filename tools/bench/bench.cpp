#include "bench/bench.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <ctime>
#include <numeric>
#include <stdexcept>
#include <thread>

void Report::Add(std::string name, double value) {
    // A JSON object with the same key twice keeps only one of them, in most readers.
    if (std::ranges::any_of(figures, [&](const auto& figure) { return figure.first == name; })) {
        throw std::logic_error("the figure " + name + " is reported twice");
    }
    fmt::print(stderr, "{:<36}{:.3f}\n", name, value);
    figures.Add({std::move(name), value});
}

std::string Report::ToJson() const {
    std::string members;
    for (const auto& [name, value] : figures) {
        members += fmt::format("{}\"{}\": {:.3f}", members.empty() ? "" : ", ", name, value);
    }
    return "{" + members + "}";
}

double Timings::Measure(FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return milliseconds.back();
}

double Timings::Mean() const {
    return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(milliseconds.size());
}

double Timings::Percentile(double share) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<size_t>(share * static_cast<double>(sorted.size() - 1)));
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MachineMilliseconds(int threads) {
    // A chain of dependent multiply-adds: the same instructions at every run, held in registers, so that only the
    // processor's own speed and its share of the core show.
    constexpr int64_t kSteps = 40'000'000;
    std::vector<double> times(static_cast<size_t>(std::max(threads, 1)));
    {
        std::vector<std::jthread> workers;
        workers.reserve(times.size());
        for (double& time : times) {
            workers.emplace_back([&time] {
                const auto start = std::chrono::steady_clock::now();
                double value = 1.0;
                for (int64_t step = 0; step < kSteps; ++step) value = value * 1.0000001 + 1e-9;
                volatile double kept = value;
                static_cast<void>(kept);
                time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            });
        }
    }
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

std::filesystem::path& PictureFolder() {
    // Not PerRun: set once from bench's command line, for all the scenarios that it runs.
    static std::filesystem::path folder;
    return folder;
}
