/*
 * Stands in for fetching content, with elapsed real time as the only source of progress.
 * DownloadDependencies hands the caller a shared handle and defers Advance, which updates that
 * handle and defers itself again until the download completes or breaks off. Completed labels are
 * kept for the run, so their missing size becomes 0.
 */
#include "kits/online/remote_content.hpp"

#include "engine/core/per_run.hpp"
#include "engine/time/time.hpp"
#include "kits/online/backend_internal.hpp"

namespace online::content {
namespace {

constexpr double kDownloadTime = 2.0;  ///< Real seconds, whatever the size.
// A failing download breaks off after 2.0 * 0.5 = 1 real second.
constexpr double kShareAtFailure = 0.5;

struct State {
    bool initialized = false;
    std::set<std::string> fetchedLabels;
};

PerRun<State> state;

int64_t MissingBytes(const std::string& label) {
    return state->fetchedLabels.contains(label) ? 0 : backend::GetSettings().preloadBytes;
}

void Advance(const std::shared_ptr<Download>& download, const std::string& label, double startTime) {
    const double share = (Time::PreciseRealNow() - startTime) / kDownloadTime;
    // Tested before completion, so a late step cannot finish a failing download. The label stays
    // unfetched and a retry starts from nothing.
    if (backend::IsFailing(backend::Call::Preload) && share >= kShareAtFailure) {
        download->isDone = true;
    } else if (share >= 1.0) {
        download->downloadedBytes = download->totalBytes;
        download->isDone = true;
        state->fetchedLabels.insert(label);
    } else {
        download->downloadedBytes = static_cast<int64_t>(share * static_cast<double>(download->totalBytes));
        // The copied pointer keeps the download going even if the caller drops its handle.
        backend::Later([=] { Advance(download, label, startTime); });
    }
}

}  // namespace

float Download::Percent() const {
    // Nothing to fetch counts as complete, which also avoids dividing by zero.
    return totalBytes > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes) : 1.0f;
}

Task<> Initialize() {
    return backend::Answer([] {
        // A failing preload breaks off in the middle of its download; with none to make, it fails here.
        if (backend::GetSettings().preloadBytes <= 0) backend::Connect(backend::Call::Preload);
        state->initialized = true;
    });
}

Task<int64_t> GetDownloadSize(const std::string& label) {
    if (!state->initialized) throw std::runtime_error("The remote content catalogue is not available");
    return backend::Answer<int64_t>([=] { return MissingBytes(label); });
}

DownloadHandle DownloadDependencies(const std::string& label) {
    const auto download = std::make_shared<Download>(Download{.totalBytes = MissingBytes(label)});
    backend::Later([=, startTime = Time::PreciseRealNow()] { Advance(download, label, startTime); });
    return download;
}

}  // namespace online::content
