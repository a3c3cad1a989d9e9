#include "engine/core/per_run.hpp"

#include <vector>

namespace {

std::vector<std::function<void()>>& Releases() {
    // Not PerRun: this is what ends each run's state.
    static std::vector<std::function<void()>> releases;
    return releases;
}

}  // namespace

void AtEndOfRun(std::function<void()> release) { Releases().push_back(std::move(release)); }

void EndRun() {
    // A release may touch state that is already gone, which makes it anew and queues it again.
    while (!Releases().empty()) {
        const auto release = std::move(Releases().back());
        Releases().pop_back();
        release();
    }
}
